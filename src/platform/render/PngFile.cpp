/*
 * Hands the pixels to stb_image_write, compiled into this translation unit by the implementation
 * macro, and turns its zero return into a logged error.
 */
#include "platform/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#include <stb/stb_image_write.h>

#include "platform/core/Log.h"

namespace inkleap {

Result<void> WritePngFile(const std::string& path, int width, int height, const uint8_t* rgba, int strideBytes) {
  if (stbi_write_png(path.c_str(), width, height, 4, rgba, strideBytes) == 0) {
    std::string message = "render: cannot write the PNG file " + path;
    DebugLog(message);
    return Error{std::move(message)};
  }
  return {};
}

}  // namespace inkleap
