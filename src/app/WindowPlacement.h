#pragma once
// Where the game's window was and how large, kept between runs in window.json in the state
// directory (see ResolveStateDirectory: it belongs to this machine, not to the player's progress,
// which a cloud restore replaces). A file that is missing, damaged or out of range gives nothing and the
// window opens at its default size, centred.

#include <filesystem>
#include <optional>

#include "platform/core/Math.h"

namespace inkleap {

// The window's top-left corner and size, screen coordinates.
struct WindowPlacement {
  Vec2 position;
  Vec2 size;
};

// Sizes a remembered window may have, screen coordinates.
inline constexpr Vec2 WINDOW_MIN_SIZE{180, 320};
inline constexpr Vec2 WINDOW_MAX_SIZE{8192, 8192};

// The file the placement is kept in.
inline constexpr const char* WINDOW_PLACEMENT_FILE = "window.json";

// The placement kept in `directory`, when there is a usable one.
std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& directory);
// Keeps `placement` in `directory` (written whole to a temporary file, then renamed over the old one);
// false when it could not be written.
bool SaveWindowPlacement(const std::filesystem::path& directory, const WindowPlacement& placement);

}  // namespace inkleap
