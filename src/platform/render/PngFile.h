#pragma once
// Writing PNG files: screenshots and level thumbnails.

#include <cstdint>
#include <string>

#include "platform/core/Result.h"

namespace inkleap {

// Writes 8-bit RGBA pixels (straight alpha, top row first, `strideBytes` from row to row) as a PNG.
Result<void> WritePngFile(const std::string& path, int width, int height, const uint8_t* rgba, int strideBytes);

}  // namespace inkleap
