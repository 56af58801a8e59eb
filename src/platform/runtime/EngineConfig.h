#pragma once
// How the engine runs: with a window or headless, where it keeps its files, its random seed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/RendererChoice.h"

namespace inkleap {

struct EngineConfig {
  // No window: null renderer (or offscreen when screenshots are asked for), scripted services,
  // frames of exactly 1/60 s.
  bool headless = false;
  // The --data-dir override; otherwise the user's data directory.
  std::optional<std::filesystem::path> dataDir;
  // Seeds the scene's Random.
  uint64_t seed = 1;
  // Where screenshots are written (--screenshots DIR).
  std::optional<std::filesystem::path> screenshotsDir;
  // Authoring aids on (--dev).
  bool dev = false;
  // The window's first size, in pixels (portrait).
  Vec2 windowSize{540, 960};
  // Who draws the window (--renderer).
  RendererChoice renderer = RendererChoice::automatic;
  // Where the window opens, screen coordinates (its top-left corner); centred when absent.
  std::optional<Vec2> windowPosition;
  // Address whose HTTP Date header gives the network time (the --network-clock flag); stored as
  // the setting NETWORK_CLOCK_ADDRESS_KEY. Empty: the stored setting, or the device clock only.
  std::string networkClockUrl;
  // The game's server (--cloud-server URL): stored as the setting in the data directory.
  std::optional<std::string> cloudServer;
};

// Preference key of the network clock's address.
inline constexpr std::string_view NETWORK_CLOCK_ADDRESS_KEY = "NetworkClockAddress";

}  // namespace inkleap
