#pragma once
// Whether another application is installed: the system's answer to "can this app be launched?".
// On the desktop an app can be launched when a desktop entry of its id is installed in one of the
// freedesktop application folders; a headless run answers from a list the test sets.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace inkleap {

class IInstalledApps {
 public:
  virtual ~IInstalledApps() = default;
  // True when the app `appId` can be launched; false when it cannot or the query fails (an id
  // that CheckAppId refuses fails).
  virtual bool CanLaunch(std::string_view appId) const = 0;
};

// Longest app id accepted, in bytes.
inline constexpr size_t MAX_APP_ID = 255;
// Accepts a reverse-domain app id: letters, digits, '.', '_' and '-', not starting with '.' or '-',
// no "..", at most MAX_APP_ID bytes. Anything else could name a path outside the folders searched.
Result<void> CheckAppId(std::string_view appId);

// The desktop's answer: `<appId>.desktop` in one of `folders`.
class DesktopInstalledApps final : public IInstalledApps {
 public:
  // The freedesktop application folders: $XDG_DATA_HOME/applications (~/.local/share), then
  // each of $XDG_DATA_DIRS (/usr/local/share:/usr/share) with /applications.
  static std::vector<std::filesystem::path> StandardFolders();

  explicit DesktopInstalledApps(std::vector<std::filesystem::path> folders = StandardFolders());
  bool CanLaunch(std::string_view appId) const override;

 private:
  std::vector<std::filesystem::path> folders_;
};

// A fixed list, for headless runs and tests.
class ScriptedInstalledApps final : public IInstalledApps {
 public:
  void Install(std::string appId) { installed_.insert(std::move(appId)); }
  bool CanLaunch(std::string_view appId) const override {
    return CheckAppId(appId).Ok() && installed_.count(std::string(appId)) > 0;
  }

 private:
  std::set<std::string> installed_;
};

}  // namespace inkleap
