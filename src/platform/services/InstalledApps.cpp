/*
 * Answers whether a desktop app can be launched by looking for its desktop entry file in a list of
 * folders. CanLaunch passes the id through CheckAppId before making it part of a path, so a
 * refused id never reaches the disk. The folders are fixed when the object is made, by default
 * from the environment, while each query looks at the files afresh.
 */
#include "platform/services/InstalledApps.h"

#include <cstdlib>
#include <system_error>

namespace inkleap {

namespace {

bool IdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

// An unset variable and one set to nothing both come back empty, so callers take the same fallback
// for either.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

Result<void> CheckAppId(std::string_view appId) {
  if (appId.empty()) return Error{"an app id is empty"};
  if (appId.size() > MAX_APP_ID) return Error{"an app id is longer than " + std::to_string(MAX_APP_ID) + " bytes"};
  if (appId.front() == '.' || appId.front() == '-') return Error{"an app id starts with '.' or '-'"};
  if (appId.find("..") != std::string_view::npos) return Error{"an app id holds \"..\""};
  for (char c : appId) {
    if (!IdCharacter(c)) return Error{"an app id holds a character other than letters, digits, '.', '_' and '-'"};
  }
  return {};
}

std::vector<std::filesystem::path> DesktopInstalledApps::StandardFolders() {
  std::vector<std::filesystem::path> folders;
  const std::string dataHome = Environment("XDG_DATA_HOME");
  const std::string home = Environment("HOME");
  // With neither variable set there is no per-user folder, and only the shared ones are searched.
  if (!dataHome.empty()) {
    folders.emplace_back(std::filesystem::path(dataHome) / "applications");
  } else if (!home.empty()) {
    folders.emplace_back(std::filesystem::path(home) / ".local" / "share" / "applications");
  }
  std::string dataDirs = Environment("XDG_DATA_DIRS");
  if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
  size_t start = 0;
  while (start <= dataDirs.size()) {
    // A last part without a colon ends at the string's end, and empty parts are skipped: "/a::/b"
    // gives "/a" (0 to 2), nothing at 3, then "/b" (4 to 6), and start 7 ends the loop.
    const size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
    if (end > start) folders.emplace_back(std::filesystem::path(dataDirs.substr(start, end - start)) / "applications");
    start = end + 1;
  }
  return folders;
}

DesktopInstalledApps::DesktopInstalledApps(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

bool DesktopInstalledApps::CanLaunch(std::string_view appId) const {
  if (!CheckAppId(appId)) return false;
  const std::string entry = std::string(appId) + ".desktop";
  for (const std::filesystem::path& folder : folders_) {
    // With an error_code a missing or unreadable folder counts as "not here" instead of throwing,
    // and the search goes on.
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / entry, error)) return true;
  }
  return false;
}

}  // namespace inkleap
