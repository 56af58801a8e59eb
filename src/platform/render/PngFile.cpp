#include "platform/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace inkleap {

Result<void> WritePngFile(const std::string& path, int width, int height, const uint8_t* rgba, int strideBytes) {
  // Encoded in memory and written with every step checked: the library's own file writer
  // reports success even when the disk refuses the bytes.
  int bytes = 0;
  unsigned char* png = stbi_write_png_to_mem(rgba, strideBytes, width, height, 4, &bytes);
  if (!png) return Error{"cannot encode the PNG image for " + path};
  // Only a file this call makes is removed after a failed write, never a device or an older file.
  std::error_code existed;
  const bool isNew = !std::filesystem::exists(path, existed);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    const int why = errno;
    STBIW_FREE(png);
    return Error{"cannot write the PNG file " + path + ": " + std::strerror(why)};
  }
  const bool written = std::fwrite(png, 1, static_cast<size_t>(bytes), file) == static_cast<size_t>(bytes);
  int why = written ? 0 : errno;
  if (std::fflush(file) != 0 && why == 0) why = errno;
  if (std::fclose(file) != 0 && why == 0) why = errno;
  STBIW_FREE(png);
  if (!written || why != 0) {
    if (isNew) std::remove(path.c_str());  // no half-written picture is left behind
    return Error{"cannot write the PNG file " + path + ": " + std::strerror(why != 0 ? why : EIO)};
  }
  return {};
}

}  // namespace inkleap
