/*
 * Compares the two salts in the header of the -wal file with the pair noted beside the database,
 * and renames the journal away when both pairs are known and differ. SetAsideForeignJournal makes
 * that decision and has to run before SQLite opens the database, since opening can replay the
 * journal. The noted pair is written by NoteJournalId and read back by ReadNotedJournalId. The
 * readers return nothing for a missing or short file, and an absent id leaves the journal where it
 * is.
 */
#include "platform/prefs/PrefJournal_internal.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/prefs/PrefFileCheck_internal.h"

namespace inkleap::prefs_internal {

namespace fs = std::filesystem;

namespace {

// A WAL header: magic (two values: the checksum's byte order), format version, page size,
// checkpoint sequence, salt 1, salt 2, two checksums; big-endian.
constexpr size_t WAL_HEADER_BYTES = 32;
constexpr uint32_t WAL_MAGIC = 0x377f0682;
constexpr uint32_t WAL_MAGIC_BIG_ENDIAN_CHECKSUM = 0x377f0683;

// Each byte is widened before its shift, because a byte of 0x80 or more, promoted to int and
// shifted by 24, would reach the sign bit. The bytes 37 7f 06 82 give 0x377f0682.
uint32_t BigEndian(const unsigned char* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

fs::path NotePath(const fs::path& file) { return CompanionPath(file, "-journal-id"); }

// Pads each salt to eight digits, the width ReadNotedJournalId insists on: salts 0x1a and 0xff
// become "0000001a 000000ff", 17 characters plus the terminator.
std::string Hex(JournalId id) {
  char text[24];
  std::snprintf(text, sizeof text, "%08x %08x", id.salt1, id.salt2);
  return text;
}

}  // namespace

std::optional<JournalId> ReadJournalId(const fs::path& file) {
  std::ifstream in(CompanionPath(file, "-wal"), std::ios::binary);
  std::array<unsigned char, WAL_HEADER_BYTES> header{};
  // Reading fewer than 32 bytes puts the stream in its fail state, so a missing, empty or cut-off
  // journal ends here.
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  const uint32_t magic = BigEndian(header.data());
  if (magic != WAL_MAGIC && magic != WAL_MAGIC_BIG_ENDIAN_CHECKSUM) return std::nullopt;
  return JournalId{BigEndian(header.data() + 16), BigEndian(header.data() + 20)};
}

std::optional<JournalId> ReadUpcomingJournalId(const fs::path& file) {
  // The index starts with its header (documented in SQLite's file-format notes): after 12 bytes
  // of counters, an "is initialised" byte at 12, and the salts at 32..39, kept in the journal's
  // byte order.
  std::ifstream in(CompanionPath(file, "-shm"), std::ios::binary);
  std::array<unsigned char, 48> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) || header[12] == 0) return std::nullopt;
  return JournalId{BigEndian(header.data() + 32), BigEndian(header.data() + 36)};
}

std::optional<JournalId> ReadNotedJournalId(const fs::path& file) {
  std::ifstream in(NotePath(file));
  std::string first, second;
  if (!(in >> first >> second) || first.size() != 8 || second.size() != 8) return std::nullopt;
  // Eight hex digits fit in 32 bits. stoul throws on a word such as "zzzzzzzz", which then counts
  // as no note.
  try {
    return JournalId{static_cast<uint32_t>(std::stoul(first, nullptr, 16)),
                     static_cast<uint32_t>(std::stoul(second, nullptr, 16))};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Result<void> NoteJournalId(const fs::path& file, JournalId id) {
  const fs::path note = NotePath(file);
  fs::path temporary = note;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << Hex(id) << "\n";
    // Flushing brings a failed write to light before the rename, while the earlier note is still
    // in place; the end of the block then closes the stream.
    if (!out.flush()) return Error{"cannot write " + temporary.string()};
  }
  std::error_code error;
  fs::rename(temporary, note, error);
  if (error) return Error{"cannot write " + note.string() + ": " + error.message()};
  return {};
}

bool IsOwnJournal(JournalId found, JournalId noted) { return found == noted; }

Result<std::string> SetAsideForeignJournal(const fs::path& file, std::time_t now) {
  const std::optional<JournalId> found = ReadJournalId(file);
  const std::optional<JournalId> noted = ReadNotedJournalId(file);
  if (!found || !noted || IsOwnJournal(*found, *noted)) return std::string();
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
  const fs::path wal = CompanionPath(file, "-wal");
  const fs::path target = CompanionPath(wal, std::string(".foreign-") + stamp);
  std::error_code error;
  // The journal moves before its index is removed, so a failed rename leaves both files as they
  // were.
  fs::rename(wal, target, error);
  if (error) return Error{"cannot move the foreign journal " + wal.string() + " aside: " + error.message()};
  // The shared-memory index belongs to the journal it indexed.
  fs::remove(CompanionPath(file, "-shm"), error);
  return "prefs: " + wal.string() + " does not belong to " + file.string() + " (journal id " + Hex(*found) +
         ", the store's is " + Hex(*noted) + "); moved it to " + target.string() + " and opened the store without it";
}

}  // namespace inkleap::prefs_internal
