/*
 * Keeps the window's position and size in a JSON file in the data directory. Loading and saving
 * share one range check, so a placement outside the limits is neither written nor handed back.
 * Problems with the file's content or with writing it are reported only through the return value,
 * without a reason.
 */
#include "app/WindowPlacement.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"

namespace inkleap {

namespace {

// Screen coordinates further out than this are no place a display could be.
constexpr float MAX_COORDINATE = 100000.0f;

// Sizes need no isfinite call: a NaN fails every comparison, and infinity exceeds the maximum.
bool Usable(const WindowPlacement& p) {
  return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::fabs(p.position.x) <= MAX_COORDINATE &&
         std::fabs(p.position.y) <= MAX_COORDINATE && p.size.x >= WINDOW_MIN_SIZE.x && p.size.y >= WINDOW_MIN_SIZE.y &&
         p.size.x <= WINDOW_MAX_SIZE.x && p.size.y <= WINDOW_MAX_SIZE.y;
}

}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / WINDOW_PLACEMENT_FILE);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const nlohmann::json j = ParseJsonOrDiscarded(text);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  for (const char* key : {"x", "y", "width", "height"}) {
    // The contains test must come first, because operator[] on a const json object requires the
    // key to exist.
    if (!j.contains(key) || !j[key].is_number()) return std::nullopt;
  }
  const WindowPlacement placement{{j["x"].get<float>(), j["y"].get<float>()},
                                  {j["width"].get<float>(), j["height"].get<float>()}};
  if (!Usable(placement)) return std::nullopt;
  return placement;
}

bool SaveWindowPlacement(const std::filesystem::path& dataDir, const WindowPlacement& placement) {
  if (!Usable(placement)) return false;
  // Stored as whole numbers, halves rounded away from zero: 100.5 becomes 101 and -100.5 becomes
  // -101.
  const nlohmann::json j = {{"x", std::lround(placement.position.x)},
                            {"y", std::lround(placement.position.y)},
                            {"width", std::lround(placement.size.x)},
                            {"height", std::lround(placement.size.y)}};
  const std::filesystem::path file = dataDir / WINDOW_PLACEMENT_FILE;
  const std::filesystem::path temporary = dataDir / (std::string(WINDOW_PLACEMENT_FILE) + ".tmp");
  {
    std::ofstream out(temporary, std::ios::trunc);
    if (!out) return false;
    out << j.dump() << "\n";
    // Flushing brings out a failed write here, while the previous file is still untouched.
    if (!out.flush()) return false;
  }
  // The stream was closed at the end of the block above, before its file is renamed over the old
  // one. With an error_code, a failed rename returns false instead of throwing.
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  return !ec;
}

}  // namespace inkleap
