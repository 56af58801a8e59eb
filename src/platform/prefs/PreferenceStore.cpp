#include "platform/prefs/PreferenceStore.h"

#include <cassert>
#include <ctime>
#include <optional>
#include <set>
#include <utility>

#include "platform/core/Log.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PrefDatabase_internal.h"
#include "platform/prefs/PrefFileCheck_internal.h"
#include "platform/prefs/PrefJournal_internal.h"
#include "platform/prefs/PrefSqlite_internal.h"

namespace inkleap {

namespace fs = std::filesystem;
using prefs_internal::PrefDatabase;
using prefs_internal::PrefMap;
using prefs_internal::PrefValue;

// Every write runs inside a transaction (a lone Set is a transaction of one), so the
// bookkeeping below — undo, failure, catching up stale rows — lives in one place.
struct PreferenceStore::State {
  // A value as it was before a write inside the open transaction (nullopt: no key).
  struct UndoStep {
    std::string key;
    std::optional<PrefValue> previous;
  };

  fs::path file;
  std::unique_ptr<PrefDatabase> db;  // null after the file vanished and could not be made again
  PrefMap cache;
  std::vector<UndoStep> undo;
  int depth = 0;                     // nesting of Transaction calls
  bool failed = false;               // the open transaction cannot be written; it rolls back at its end
  std::string failure;               // why, for the log line
  std::set<std::string, std::less<>> staleKeys;  // keys whose row in the file differs from the cache
  std::optional<prefs_internal::JournalId> notedJournal;  // the journal id last noted beside the file

  void Check(Result<void> written) {
    // Only the first failure is kept, so the log names the cause and not its consequences.
    if (!written && !failed) {
      failed = true;
      failure = written.ErrorMessage();
    }
  }

  // Has to run before the cache changes, as it copies the value still there.
  void RecordUndo(std::string_view key) {
    auto it = cache.find(key);
    undo.push_back({std::string(key), it == cache.end() ? std::nullopt : std::optional<PrefValue>(it->second)});
  }

  void Write(std::string_view key, const PrefValue* value);
  void DeleteAll();
  void Transaction(const std::function<void()>& change);
  void BeginOutermost();
  void EndOutermost();
  void MakeFileAgain();
  Result<void> StartJournal();
  void NoteJournal(prefs_internal::JournalId id);

  void RestoreCache(size_t undoMark) {
    // Newest first, so that a key written twice ends at its oldest value: going from 1 to 2 to 3
    // records 1 and 2, and walking back restores 2, then 1.
    for (size_t i = undo.size(); i > undoMark; --i) {
      UndoStep& step = undo[i - 1];
      if (step.previous) {
        cache.insert_or_assign(std::move(step.key), std::move(*step.previous));
      } else {
        cache.erase(step.key);
      }
    }
    undo.resize(undoMark);
  }
};

namespace {

template <class T>
const T* Find(const PrefMap& cache, std::string_view key) {
  auto it = cache.find(key);
  // get_if yields null for another type, so to the getters a mismatch looks like a missing key.
  return it == cache.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

Result<std::unique_ptr<PreferenceStore>> PreferenceStore::Open(const fs::path& file) {
  if (file.has_parent_path()) {
    if (auto directory = EnsureDirectory(file.parent_path()); !directory) {
      return Error{"prefs: " + directory.ErrorMessage()};
    }
  }
  // A journal from another copy of the store would be replayed into this one: it goes first.
  auto foreign = prefs_internal::SetAsideForeignJournal(file, std::time(nullptr));
  if (!foreign) return Error{"prefs: " + foreign.ErrorMessage()};
  if (!foreign->empty()) DebugLog(*foreign);
  auto setAside = prefs_internal::SetAsideIfDamaged(file, std::time(nullptr));
  if (!setAside) return Error{"prefs: " + setAside.ErrorMessage()};
  if (!setAside->logLine.empty()) DebugLog(setAside->logLine);

  auto db = PrefDatabase::Open(file);
  if (!db) return Error{"prefs: " + db.ErrorMessage()};
  if (db.Value()->HeldAlone()) {
    DebugLog("prefs: no room on the disk for " + file.string() + "-shm; the store holds the file alone until exit");
  }
  if (!db.Value()->UsesWal()) {
    DebugLog("prefs: " + file.string() + " cannot use a WAL journal here; using a rollback journal");
  }
  if (!setAside->salvaged.empty()) {
    if (auto kept = db.Value()->ReplaceAll(setAside->salvaged); !kept) {
      return Error{"prefs: cannot write the values kept from the damaged file: " + kept.ErrorMessage()};
    }
  }
  auto rows = db.Value()->Load();
  if (!rows) return Error{"prefs: cannot read " + file.string() + ": " + rows.ErrorMessage()};
  // A bad row costs its own value only; it stays in the file until the game stores that key again.
  for (const prefs_internal::BadRow& bad : rows->badRows) {
    DebugLog("prefs: row '" + bad.key + "' " + bad.problem + "; it reads as its default");
  }

  auto state = std::make_unique<State>();
  state->file = file;
  state->db = std::move(db).Value();
  state->cache = std::move(rows->entries);
  if (auto fresh = state->StartJournal(); !fresh) {
    DebugLog("prefs: cannot start a fresh journal for " + file.string() + ": " + fresh.ErrorMessage());
  }
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(state)));
}

PreferenceStore::PreferenceStore(std::unique_ptr<State> state) : state_(std::move(state)) {}

PreferenceStore::~PreferenceStore() {
  assert(state_->depth == 0 && "PreferenceStore destroyed inside a Transaction");
  // Space may have come back since the last failed write: one more try before the values go.
  if (SavesFailing() && !Flush()) {
    DebugLog("prefs: " + std::to_string(state_->staleKeys.size()) + " values could not be saved to " +
             state_->file.string() + " before exit and are lost");
  }
}

bool PreferenceStore::SavesFailing() const { return !state_->staleKeys.empty(); }

bool PreferenceStore::Flush() {
  if (!SavesFailing()) return true;
  // An empty transaction: opening it writes the waiting rows, and its commit keeps them.
  state_->Transaction([] {});
  if (!SavesFailing()) DebugLog("prefs: the values that could not be saved are saved now");
  return !SavesFailing();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(state_->cache, key);
  return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(state_->cache, key);
  return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string defaultValue) const {
  const std::string* value = Find<std::string>(state_->cache, key);
  return value ? *value : std::move(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return state_->cache.contains(key); }

void PreferenceStore::SetInt(std::string_view key, int value) {
  const PrefValue stored(value);
  state_->Write(key, &stored);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  const PrefValue stored(value);
  state_->Write(key, &stored);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  const PrefValue stored(std::in_place_type<std::string>, value);
  state_->Write(key, &stored);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  // Write erases the entry it looks up without testing that it exists, so a missing key must stop
  // here. This also avoids a transaction with nothing to do.
  if (!HasKey(key)) return;
  state_->Write(key, nullptr);
}

void PreferenceStore::DeleteAll() { state_->DeleteAll(); }

void PreferenceStore::Transaction(const std::function<void()>& change) { state_->Transaction(change); }

const fs::path& PreferenceStore::File() const { return state_->file; }

// `value` null deletes the key.
void PreferenceStore::State::Write(std::string_view key, const PrefValue* value) {
  auto write = [&] {
    RecordUndo(key);
    if (!failed) Check(value ? db->Put(key, *value) : db->Remove(key));
    // The cache changes even when the database write failed, which keeps the new value in play;
    // the undo step recorded above is what later marks the key as stale.
    if (!value) {
      cache.erase(cache.find(key));
    } else if (auto it = cache.find(key); it != cache.end()) {
      it->second = *value;
    } else {
      cache.emplace(std::string(key), *value);
    }
  };
  // Inside a transaction one statement needs no savepoint: SQLite undoes a failed statement by itself.
  depth > 0 ? write() : Transaction(write);
}

void PreferenceStore::State::DeleteAll() {
  auto removeAll = [&] {
    // The values can be moved out because the cache is cleared next; the steps are enough to bring
    // them back.
    for (auto& [key, value] : cache) undo.push_back({key, std::move(value)});
    cache.clear();
    if (!failed) Check(db->RemoveAll());
  };
  depth > 0 ? removeAll() : Transaction(removeAll);
}

void PreferenceStore::State::Transaction(const std::function<void()>& change) {
  const bool outermost = depth == 0;
  // Marks where this call's steps begin, so a nested rollback leaves the enclosing call's steps
  // alone. If 3 steps exist at this point, undoing stops at 3.
  const size_t undoMark = undo.size();
  if (outermost) {
    BeginOutermost();
  } else if (!failed) {
    Check(db->Savepoint());
  }
  ++depth;
  try {
    change();
  } catch (...) {
    --depth;
    RestoreCache(undoMark);
    if (outermost) {
      if (db) (void)db->Rollback();
      // The cache is back to its earlier values, so this transaction leaves nothing to save or
      // log. staleKeys stays as it was, because the rollback also took back any catch-up writes.
      failed = false;
    } else if (!failed) {
      Check(db->RollbackToSavepoint());
    }
    throw;
  }
  --depth;
  if (!outermost) {
    // The undo steps stay in place, so a throw in the enclosing call can still take back these
    // changes.
    if (!failed) Check(db->ReleaseSavepoint());
    return;
  }
  EndOutermost();
}

void PreferenceStore::State::BeginOutermost() {
  failed = false;
  undo.clear();
  std::error_code error;
  // On POSIX systems an open connection can go on writing to a deleted file, so the path is
  // checked at the start of each outermost transaction. A null db means an earlier attempt failed,
  // and it is tried again here.
  if (!db || !fs::exists(file, error)) MakeFileAgain();
  if (failed) return;
  Check(db->Begin());
  // Rows an earlier failed write left behind catch up inside this transaction.
  for (auto it = staleKeys.begin(); !failed && it != staleKeys.end(); ++it) {
    // A stale key missing from the cache was deleted in memory, so its row goes too; otherwise the
    // current value is written. The set is emptied only after a commit, since a rollback would
    // undo these writes.
    auto cached = cache.find(*it);
    Check(cached == cache.end() ? db->Remove(*it) : db->Put(*it, cached->second));
  }
}

void PreferenceStore::State::EndOutermost() {
  if (!failed) Check(db->Commit());
  if (!failed) {
    staleKeys.clear();
    undo.clear();
    if (db->JournalFull()) {
      if (auto fresh = StartJournal(); !fresh) DebugLog("prefs: checkpoint of " + file.string() + ": " + fresh.ErrorMessage());
    }
    return;
  }
  if (db) (void)db->Rollback();
  std::set<std::string, std::less<>> changed;
  for (const UndoStep& step : undo) changed.insert(step.key);
  if (!changed.empty()) {
    const std::string what =
        changed.size() == 1 ? "'" + *changed.begin() + "'" : std::to_string(changed.size()) + " keys";
    DebugLog("prefs: cannot save " + what + " to " + file.string() + " (" + failure +
             "); keeping the values in memory and saving them with the next write that succeeds");
  }
  staleKeys.merge(changed);
  undo.clear();
  failed = false;
}

// Moves the journal into the file and starts the next one: its id is noted before the write that
// begins it, so no kill can leave a journal of this store's that the next start would not know.
Result<void> PreferenceStore::State::StartJournal() {
  if (auto emptied = db->EmptyJournal(); !emptied) return emptied;
  if (const auto upcoming = prefs_internal::ReadUpcomingJournalId(file)) NoteJournal(*upcoming);
  if (auto begun = db->BeginJournal(); !begun) return begun;
  // Should SQLite ever have chosen other salts, the journal's own header is noted.
  if (const auto current = prefs_internal::ReadJournalId(file)) NoteJournal(*current);
  return {};
}

void PreferenceStore::State::NoteJournal(prefs_internal::JournalId id) {
  if (id == notedJournal) return;
  if (auto noted = prefs_internal::NoteJournalId(file, id); !noted) {
    DebugLog("prefs: " + noted.ErrorMessage());
    return;
  }
  notedJournal = id;
}

void PreferenceStore::State::MakeFileAgain() {
  // Closing the old connection first removes its -wal, which must not meet the new file.
  db.reset();
  if (file.has_parent_path()) {
    if (auto directory = EnsureDirectory(file.parent_path()); !directory) {
      Check(Error{"the file was removed and " + directory.ErrorMessage()});
      return;
    }
  }
  auto setAside = prefs_internal::SetAsideIfDamaged(file, std::time(nullptr));
  if (!setAside) {
    Check(Error{"the file was removed and " + setAside.ErrorMessage()});
    return;
  }
  if (!setAside->logLine.empty()) DebugLog(setAside->logLine);
  auto opened = PrefDatabase::Open(file);
  if (!opened) {
    Check(Error{"the file was removed and " + opened.ErrorMessage()});
    return;
  }
  db = std::move(opened).Value();
  if (auto fresh = StartJournal(); !fresh) {
    Check(Error{"the file was removed and " + fresh.ErrorMessage()});
    return;
  }
  for (const auto& [key, value] : cache) staleKeys.insert(key);
  DebugLog("prefs: " + file.string() + " was removed while in use; writing it again from the " +
           std::to_string(cache.size()) + " values in memory");
}

std::vector<PrefEntry> PreferenceStore::Entries() const {
  std::vector<PrefEntry> entries;
  entries.reserve(state_->cache.size());
  for (const auto& [key, value] : state_->cache) {
    PrefEntry& entry = entries.emplace_back();
    entry.key = key;
    if (const int* i = std::get_if<int>(&value)) {
      entry.type = PrefEntry::Type::Int;
      entry.intValue = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      entry.type = PrefEntry::Type::Float;
      entry.floatValue = *f;
    } else {
      entry.type = PrefEntry::Type::String;
      // Only the string alternative is left at this point, so std::get cannot throw.
      entry.stringValue = std::get<std::string>(value);
    }
  }
  return entries;
}

}  // namespace inkleap
