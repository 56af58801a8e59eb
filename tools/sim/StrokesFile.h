#pragma once
// The strokes file that solve writes and play and render read: a JSON array of strokes, each an
// array of [x, y] world points. Its numbers read back as exactly the floats that were written, so
// a replay draws the very points a search played: a stroke moved by a thousandth of a unit can
// turn a win among tumbling bodies into a loss.

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Result.h"
#include "StrokeFeeder.h"

namespace inkleap::sim {

// Strokes as a strokes file's JSON, each number the shortest decimal that reads back as its float.
nlohmann::json StrokesJson(const std::vector<Stroke>& strokes);

// Reads a strokes file; fails with the file, the stroke and what is wrong.
Result<std::vector<Stroke>> ReadStrokesFile(const std::filesystem::path& file);

}  // namespace inkleap::sim
