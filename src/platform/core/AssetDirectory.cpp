/*
 * Works out where the shipped assets are and checks that the folder is complete. A non-empty
 * environment variable wins; otherwise the path comes from the running binary's link in /proc.
 * Nothing is cached, so AssetPath resolves the folder again on each call, and only
 * CheckAssetDirectory looks at whether it exists.
 */
#include "platform/core/AssetDirectory.h"

#include <array>
#include <cstdlib>
#include <string>
#include <system_error>

namespace inkleap {

namespace fs = std::filesystem;

namespace {

// What the game reads at start-up; a folder without one of them is someone else's, or broken.
constexpr std::array<const char*, 7> REQUIRED_FOLDERS = {"levels", "theme", "icons", "menu",
                                                         "shop", "retention", "systemd"};

// share/inkleap relative to the folder that holds the binary (P/bin -> P/share/inkleap).
constexpr const char* BESIDE_BINARY = "../share/inkleap";

}  // namespace

fs::path AssetDirectory() {
  if (const char* named = std::getenv(ASSETS_VARIABLE); named != nullptr && *named != '\0') {
    std::error_code ec;
    const fs::path absolute = fs::absolute(named, ec);
    // A name that cannot be made absolute is used as given; the binary's folder is not tried
    // instead.
    return ec ? fs::path(named) : absolute;
  }
  std::error_code ec;
  const fs::path binary = fs::read_symlink("/proc/self/exe", ec);
  if (ec || binary.empty()) return {};
  // Works on the text alone: /opt/g/bin/game gives /opt/g/bin/../share/inkleap, then
  // /opt/g/share/inkleap.
  return (binary.parent_path() / BESIDE_BINARY).lexically_normal();
}

fs::path AssetPath(std::string_view relative) { return AssetDirectory() / relative; }

Result<fs::path> CheckAssetDirectory() {
  // Same test as in AssetDirectory, so the hint blames the variable only when it was really used.
  const bool named = std::getenv(ASSETS_VARIABLE) != nullptr && *std::getenv(ASSETS_VARIABLE) != '\0';
  const fs::path directory = AssetDirectory();
  const std::string hint = named ? std::string(" (from ") + ASSETS_VARIABLE + ")"
                                 : std::string("; set ") + ASSETS_VARIABLE + " to the folder that holds levels/ and theme/";
  if (directory.empty()) {
    return Error{std::string("cannot tell where the game's assets are (/proc/self/exe is unreadable); set ") +
                 ASSETS_VARIABLE + " to the folder that holds levels/ and theme/"};
  }
  std::error_code ec;
  // With an error code the check does not throw; a folder that cannot be examined counts as
  // missing.
  if (!fs::is_directory(directory, ec)) return Error{"no game assets at " + directory.string() + hint};
  for (const char* folder : REQUIRED_FOLDERS) {
    if (!fs::is_directory(directory / folder, ec)) {
      return Error{"the game's assets at " + directory.string() + " have no " + folder + " folder" + hint};
    }
  }
  return directory;
}

}  // namespace inkleap
