#include "platform/prefs/PrefFileCheck_internal.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/prefs/PrefSqlite_internal.h"

namespace inkleap::prefs_internal {

namespace fs = std::filesystem;

namespace {

// Bytes of the SQLite header read by hand, and the smallest page a database can have.
constexpr size_t HEADER_BYTES = 100;
constexpr std::uintmax_t MIN_PAGE_BYTES = 512;
constexpr char SQLITE_MAGIC[] = "SQLite format 3";  // 16 bytes with its terminating zero
constexpr const char* COMPANION_SUFFIXES[] = {"-wal", "-shm"};

FileVerdict Damaged(std::string reason) { return {FileVerdict::Kind::Damaged, std::move(reason), 0, {}}; }

FileVerdict Unreadable(std::string reason, int resultCode = 0) {
  return {FileVerdict::Kind::Unreadable, std::move(reason), resultCode, {}};
}

// A failed query on a file that passed the header check: broken content, or the outside world.
FileVerdict FromFailedQuery(const QueryOutcome& outcome, std::string_view what = "corrupt") {
  if (IsDamageCode(outcome.resultCode)) return Damaged(std::string(what) + ": " + outcome.error);
  return Unreadable(outcome.error, outcome.resultCode);
}

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text.empty() ? "nothing" : text;
}

// Checks what can be seen without SQLite: size, magic string, page size.
std::optional<FileVerdict> CheckHeader(const fs::path& file, std::uintmax_t size) {
  // Zero-filled, so a file shorter than the header leaves zeros at the end instead of
  // indeterminate bytes; a 5-byte file simply fails the magic comparison.
  std::array<unsigned char, HEADER_BYTES> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in) return Unreadable(std::string("cannot read it: ") + std::strerror(errno));
  in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
  if (std::memcmp(header.data(), SQLITE_MAGIC, sizeof(SQLITE_MAGIC)) != 0) {
    return Damaged("not a SQLite database");
  }
  if (size < MIN_PAGE_BYTES) return Damaged("truncated to " + std::to_string(size) + " bytes, less than one page");
  // Big-endian page size at offset 16; 1 stands for 65536.
  const std::uintmax_t pageBytes = header[16] == 0 && header[17] == 1 ? 65536u : (header[16] << 8) | header[17];
  // A power of two has a single bit set, so 4096 & 4095 is 0 while 5000 & 4999 is not. Returning
  // here also keeps a zero out of the modulo below.
  if (pageBytes < MIN_PAGE_BYTES || pageBytes > 65536 || (pageBytes & (pageBytes - 1)) != 0) {
    return Damaged("corrupt header (page size " + std::to_string(pageBytes) + ")");
  }
  // For example, 10000 bytes with 4096-byte pages leaves 1808 over, so the last page is cut short.
  if (size % pageBytes != 0) {
    return Damaged("truncated: " + std::to_string(size) + " bytes is not a whole number of " +
                   std::to_string(pageBytes) + "-byte pages");
  }
  return std::nullopt;
}

// Every row still readable from a damaged file: forwards up to the first broken page, then
// backwards up to it from the other end.
PrefMap SalvageRows(sqlite3* db) {
  PrefMap rows;
  for (const bool backwards : {false, true}) {
    TableRows read;
    Result<TableRows> all = ReadEntries(db, &read, backwards);
    if (all) read = std::move(all).Value();
    rows.merge(read.entries);
    if (all) break;
  }
  return rows;
}

// Checks integrity, identity and layout through a read-only connection, as of one moment.
FileVerdict CheckContent(sqlite3* db) {
  const QueryOutcome applicationId = QueryColumn(db, "PRAGMA application_id");
  const std::string ours = std::to_string(APPLICATION_ID);
  QueryOutcome integrity = QueryColumn(db, "PRAGMA integrity_check");
  // A row breaking the table's CHECK or NOT NULL is a bad row, which loading reads as its default.
  std::erase_if(integrity.rows, [](const std::string& line) {
    return line.starts_with("CHECK constraint failed in prefs") || line.starts_with("NULL value in prefs.");
  });
  if (integrity.resultCode == SQLITE_OK && integrity.rows.empty()) integrity.rows.push_back("ok");
  if (integrity.resultCode != SQLITE_OK || integrity.rows.empty() || integrity.rows[0] != "ok") {
    FileVerdict verdict = integrity.resultCode != SQLITE_OK ? FromFailedQuery(integrity, "integrity check failed")
                                                            : Damaged("integrity check failed: " +
                                                                      (integrity.rows.empty() ? "no answer"
                                                                                              : integrity.rows[0]));
    if (integrity.rows.size() > 1) verdict.reason += " (and " + std::to_string(integrity.rows.size() - 1) + " more)";
    // A broken page of our own file costs the values on it, not the whole store.
    if (verdict.kind == FileVerdict::Kind::Damaged && !applicationId.rows.empty() && applicationId.rows[0] == ours) {
      verdict.salvaged = SalvageRows(db);
    }
    return verdict;
  }
  const QueryOutcome version = QueryColumn(db, "PRAGMA user_version");
  const QueryOutcome objects = QueryColumn(
      db, "SELECT type || ' ' || name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
  for (const QueryOutcome* outcome : {&applicationId, &version, &objects}) {
    if (outcome->resultCode != SQLITE_OK) return FromFailedQuery(*outcome);
  }
  const std::string id = applicationId.rows.empty() ? "0" : applicationId.rows[0];
  // A file killed before its table was made is empty and still ours to fill.
  if (objects.rows.empty() && (id == "0" || id == ours)) return {};
  if (id != ours) {
    return Damaged("not an Inkleap preference file (application id " + id + ", holds " + Joined(objects.rows) + ")");
  }
  if (version.rows.empty() || version.rows[0] != std::to_string(SCHEMA_VERSION)) {
    return Damaged("unknown layout version " + (version.rows.empty() ? "?" : version.rows[0]));
  }
  // Our own file whose layout is damaged (a flipped bit in the schema's text) still keeps
  // whatever rows can be read from it.
  const auto salvaging = [db](FileVerdict verdict) {
    verdict.salvaged = SalvageRows(db);
    return verdict;
  };
  if (objects.rows != std::vector<std::string>{"table prefs"}) {
    return salvaging(Damaged("unexpected schema (holds " + Joined(objects.rows) + ")"));
  }
  // SQL names compare without regard to case, so "tyPe" is still the type column.
  const QueryOutcome columns = QueryColumn(db, "SELECT lower(name) FROM pragma_table_info('prefs') ORDER BY cid");
  if (columns.resultCode != SQLITE_OK) return FromFailedQuery(columns);
  if (columns.rows != std::vector<std::string>{"key", "type", "value"}) {
    return salvaging(Damaged("unexpected columns in table prefs (" + Joined(columns.rows) + ")"));
  }
  // Bad rows are not damage: each reads as its default when the store loads them.
  TableRows read;
  if (auto entries = ReadEntries(db, &read); !entries) {
    FileVerdict verdict = Damaged(entries.ErrorMessage());
    verdict.salvaged = SalvageRows(db);
    return verdict;
  }
  return {};
}

// Looks at the content through a connection that never writes; `alone` holds the file alone.
FileVerdict ExamineContent(const fs::path& file, bool alone) {
  sqlite3* db = nullptr;
  // A read-only connection cannot build the shared-memory index of a WAL file that has none (a
  // game killed while it switched the file to WAL), and would call a sound file unreadable. So
  // the look is a read-write connection that never writes: queries only, no checkpoint on close.
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, nullptr);
  FileVerdict verdict;
  if (rc != SQLITE_OK) {
    const std::string reason = db ? ErrorText(db) : std::string(sqlite3_errstr(rc));
    verdict = IsDamageCode(rc) ? Damaged("corrupt: " + reason) : Unreadable(reason, rc);
  } else {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (alone) (void)QueryColumn(db, "PRAGMA locking_mode = EXCLUSIVE");
    (void)QueryColumn(db, "PRAGMA query_only = 1");
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    // One read transaction: every fact comes from the same state of the file, even while a
    // store elsewhere is still making it.
    const QueryOutcome begun = QueryColumn(db, "BEGIN");
    verdict = begun.resultCode == SQLITE_OK ? CheckContent(db) : FromFailedQuery(begun);
    (void)QueryColumn(db, "COMMIT");
  }
  sqlite3_close(db);
  return verdict;
}

}  // namespace

fs::path CompanionPath(const fs::path& file, std::string_view suffix) {
  fs::path companion = file;
  companion += std::string(suffix);
  return companion;
}

FileVerdict ExamineFile(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) {
    // SQLite would replay a lone -wal into a new file as if it belonged there.
    if (fs::exists(CompanionPath(file, "-wal"), error)) return Damaged("the file is missing but its -wal file remains");
    return {};
  }
  if (!fs::is_regular_file(status)) return Damaged("not a regular file");
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return Unreadable("cannot read its size: " + error.message());
  if (size == 0) {
    // SQLite deletes the -wal of an empty file on open; data there must not vanish that way.
    const std::uintmax_t walSize = fs::file_size(CompanionPath(file, "-wal"), error);
    if (!error && walSize > 0) return Damaged("empty, but its -wal file holds " + std::to_string(walSize) + " bytes");
    return {};
  }
  if (auto verdict = CheckHeader(file, size)) return *verdict;

  FileVerdict verdict = ExamineContent(file, false);
  // No room on the disk for the -shm index: a connection holding the file alone keeps it in memory.
  if (verdict.kind == FileVerdict::Kind::Unreadable && IsSharedMemoryFailure(verdict.resultCode)) {
    verdict = ExamineContent(file, true);
  }
  return verdict;
}

fs::path DamagedName(const fs::path& file, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
  const std::string base = file.string() + ".damaged-" + stamp;
  std::error_code error;
  for (int counter = 1;; ++counter) {
    const fs::path candidate = counter == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(counter));
    // symlink_status does not follow links, so even a dangling link counts as taken. Taken names
    // have to be skipped because a rename could replace the file that is there.
    bool taken = fs::exists(fs::symlink_status(candidate, error));
    for (const char* suffix : COMPANION_SUFFIXES) {
      taken = taken || fs::exists(fs::symlink_status(CompanionPath(candidate, suffix), error));
    }
    if (!taken) return candidate;
  }
}

Result<fs::path> MoveAside(const fs::path& file, std::time_t when) {
  const fs::path target = DamagedName(file, when);
  std::error_code error;
  // The main file may be absent when only its -wal remains. The companions still move, and the
  // returned path then names no file.
  if (fs::exists(fs::symlink_status(file, error))) {
    fs::rename(file, target, error);
    if (error) return Error{"cannot move " + file.string() + " to " + target.string() + ": " + error.message()};
  }
  for (const char* suffix : COMPANION_SUFFIXES) {
    const fs::path companion = CompanionPath(file, suffix);
    if (!fs::exists(fs::symlink_status(companion, error))) continue;
    fs::rename(companion, CompanionPath(target, suffix), error);
    if (error) return Error{"cannot move " + companion.string() + " aside: " + error.message()};
  }
  return target;
}

Result<SetAsideOutcome> SetAsideIfDamaged(const fs::path& file, std::time_t now) {
  std::error_code error;
  bool companionExisted[std::size(COMPANION_SUFFIXES)];
  for (size_t i = 0; i < std::size(COMPANION_SUFFIXES); ++i) {
    companionExisted[i] = fs::exists(fs::symlink_status(CompanionPath(file, COMPANION_SUFFIXES[i]), error));
  }
  FileVerdict verdict = ExamineFile(file);
  if (verdict.kind == FileVerdict::Kind::Sound) return SetAsideOutcome{};
  if (verdict.kind == FileVerdict::Kind::Unreadable) {
    return Error{"cannot read " + file.string() + ": " + verdict.reason};
  }
  // A read-only look at a WAL file makes empty -wal/-shm files; those are ours, not evidence.
  for (size_t i = 0; i < std::size(COMPANION_SUFFIXES); ++i) {
    if (!companionExisted[i]) fs::remove(CompanionPath(file, COMPANION_SUFFIXES[i]), error);
  }
  auto moved = MoveAside(file, now);
  if (!moved) return Error{file.string() + " is damaged (" + verdict.reason + ") and " + moved.ErrorMessage()};
  std::string line = "prefs: " + file.string() + " is damaged (" + verdict.reason + "); moved it to " +
                     moved->string() + " and started a fresh store";
  if (!verdict.salvaged.empty()) {
    line += " with the " + std::to_string(verdict.salvaged.size()) + " values still readable from it";
  }
  return SetAsideOutcome{std::move(line), std::move(verdict.salvaged)};
}

}  // namespace inkleap::prefs_internal
