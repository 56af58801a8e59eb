#include "platform/services/SystemNetworkStatus.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

namespace inkleap {

namespace {

// Route flags of the kernel's tables (linux/route.h, linux/ipv6_route.h).
constexpr unsigned long ROUTE_UP = 0x0001;
constexpr unsigned long ROUTE_REJECT = 0x0200;
// The route tables are a few lines; a huge one is cut rather than read whole.
constexpr size_t MAX_TABLE_BYTES = 1 << 20;

// The first words of a line (a route table's lines have 8 or 10): no allocation, as the check
// runs every second of play.
struct Words {
  static constexpr size_t MAX = 12;
  std::array<std::string_view, MAX> word;
  size_t size = 0;
  std::string_view operator[](size_t i) const { return word[i]; }
};

Words SplitWords(std::string_view line) {
  Words words;
  size_t pos = 0;
  while (pos < line.size() && words.size < Words::MAX) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    const size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
    if (pos > start) words.word[words.size++] = line.substr(start, pos - start);
  }
  return words;
}

std::optional<unsigned long> ParseHex(std::string_view word) {
  // Sixteen hex digits fill a 64-bit value; a longer word is refused before it can overflow.
  if (word.empty() || word.size() > 16) return std::nullopt;
  unsigned long value = 0;
  for (char c : word) {
    unsigned long digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned long>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned long>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned long>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    value = value * 16 + digit;
  }
  return value;
}

bool IsZeroHex(std::string_view word) { return !word.empty() && word.find_first_not_of('0') == std::string_view::npos; }

// Flags that do not parse make a route unusable. For example, 0003 has the up bit and passes,
// while 0201 is up but also a reject route and fails.
bool IsUsable(std::string_view device, std::string_view flagsWord) {
  const std::optional<unsigned long> flags = ParseHex(flagsWord);
  return device != "lo" && flags && (*flags & ROUTE_UP) != 0 && (*flags & ROUTE_REJECT) == 0;
}

// Calls `onLine` for every line of `table`.
template <class F>
void ForEachLine(std::string_view table, F onLine) {
  size_t pos = 0;
  while (pos < table.size()) {
    size_t end = table.find('\n', pos);
    // A last line without a newline is still delivered; `pos` then passes the table's size and
    // ends the loop.
    if (end == std::string_view::npos) end = table.size();
    onLine(table.substr(pos, end - pos));
    pos = end + 1;
  }
}

// Reads a file into `text` (its memory kept from one check to the next); false when it cannot be
// opened.
bool ReadSmallFile(const char* path, std::string& text) {
  text.clear();
  std::FILE* file = std::fopen(path, "r");
  if (!file) return false;
  char buffer[4096];
  size_t count = 0;
  while (text.size() < MAX_TABLE_BYTES && (count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, count);
  }
  std::fclose(file);
  return true;
}

// Where /proc is missing: an interface other than the loopback that is up and running.
bool HasRunningInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // An entry may carry a null ifa_addr, and such an entry does not count.
    found = entry->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace

bool SystemNetworkStatus::HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes) {
  bool found = false;
  // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is a header.
  ForEachLine(ipv4Routes, [&](std::string_view line) {
    const Words words = SplitWords(line);
    if (words.size >= 8 && IsZeroHex(words[1]) && IsZeroHex(words[7]) && IsUsable(words[0], words[3])) found = true;
  });
  // Destination PrefixLength Source SourcePrefix NextHop Metric RefCnt Use Flags Device.
  ForEachLine(ipv6Routes, [&](std::string_view line) {
    const Words words = SplitWords(line);
    if (words.size >= 10 && words[0].size() == 32 && IsZeroHex(words[0]) && IsZeroHex(words[1]) &&
        IsUsable(words[9], words[8])) {
      found = true;
    }
  });
  return found;
}

bool SystemNetworkStatus::IsReachable() const {
  const auto now = std::chrono::steady_clock::now();
  if (checked_ && now - checkedAt_ < std::chrono::duration<double>(REFRESH_SECONDS)) return reachable_;
  const bool ipv4 = ReadSmallFile("/proc/net/route", ipv4Table_);
  const bool ipv6 = ReadSmallFile("/proc/net/ipv6_route", ipv6Table_);
  reachable_ = ipv4 || ipv6 ? HasDefaultRoute(ipv4Table_, ipv6Table_) : HasRunningInterface();
  checked_ = true;
  checkedAt_ = now;
  return reachable_;
}

}  // namespace inkleap
