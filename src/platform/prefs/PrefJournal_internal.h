#pragma once
// Telling the store's own -wal journal from one that belongs to another copy of the store.
//
// SQLite replays whatever -wal file lies beside a database; one copied from another store (a
// backup restored without its journal, two profiles mixed up) would silently rewrite the
// player's progress. A WAL file's header carries two salts that change every time a journal
// starts afresh. The store starts every journal itself, at open and at its own checkpoints: it
// empties the journal, reads the salts SQLite has chosen for the next one from the shared-memory
// index, notes them in a small file beside the database ("<name>-journal-id"), and only then
// writes. Before opening, a journal whose salts are not the noted ones is foreign and set aside.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Result.h"

namespace inkleap::prefs_internal {

// The salts of a WAL journal's header.
struct JournalId {
  uint32_t salt1 = 0;
  uint32_t salt2 = 0;
  bool operator==(const JournalId&) const = default;
};

// The id in the header of the -wal file beside `file`; nothing when there is no such file, it is
// empty or it is not a WAL journal.
std::optional<JournalId> ReadJournalId(const std::filesystem::path& file);

// The id the next journal of `file` will have, read from the shared-memory index (-shm) after a
// checkpoint emptied the journal; nothing when the index holds none.
std::optional<JournalId> ReadUpcomingJournalId(const std::filesystem::path& file);

// The id noted for `file`; nothing when none is noted (a store older than the note).
std::optional<JournalId> ReadNotedJournalId(const std::filesystem::path& file);

// Notes `id` for `file` (written to a temporary file and renamed over the note).
Result<void> NoteJournalId(const std::filesystem::path& file, JournalId id);

// Whether a journal with `found` is the one noted as `noted`.
bool IsOwnJournal(JournalId found, JournalId noted);

// Moves a foreign -wal (and its -shm) beside `file` aside as "<name>-wal.foreign-YYYYMMDD-HHMMSS";
// returns the one log line that reports it, or "" when the journal is the store's own, there is
// none, or no id was noted.
Result<std::string> SetAsideForeignJournal(const std::filesystem::path& file, std::time_t now);

}  // namespace inkleap::prefs_internal
