#pragma once
// Draws an SVG file into pixels (librsvg), for icons and other authored vector art.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace inkleap {

// Rasterizes the SVG file at `path` into `width` x `height` tightly packed straight-alpha RGBA
// pixels, the drawing scaled to fit and centred (aspect kept); the error names the file and why.
Result<std::vector<uint8_t>> RasterizeSvgFile(const std::string& path, int width, int height);

}  // namespace inkleap
