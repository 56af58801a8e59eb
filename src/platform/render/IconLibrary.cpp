/*
 * Turns an icon name and pixel size into a texture by rasterizing its SVG once and answering later
 * requests from a map, which owns the textures until Clear or destruction.
 */
#include "platform/render/IconLibrary.h"

#include <cassert>

#include "platform/core/Log.h"
#include "platform/render/SvgRasterizer.h"

namespace inkleap {

IconLibrary::IconLibrary(TextureStore& store, std::string directory) : store_(store), directory_(std::move(directory)) {}

IconLibrary::~IconLibrary() { Clear(); }

std::optional<TextureId> IconLibrary::Icon(std::string_view name, int sizePixels) {
  assert(sizePixels > 0 && "icon size must be positive");
  // This key borrows `name` for the lookup only; the stored key copies it into a string, because
  // the entry outlives the call.
  const std::pair<std::string_view, int> key{name, sizePixels};
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;

  std::optional<TextureId> texture;
  Result<std::vector<uint8_t>> pixels = RasterizeSvgFile(directory_ + "/" + std::string(name) + ".svg", sizePixels, sizePixels);
  if (!pixels.Ok()) {
    DebugLog(pixels.ErrorMessage());
  } else if (const TextureId id = store_.CreateTexture(sizePixels, sizePixels, pixels->data()); id != NO_TEXTURE) {
    texture = id;
  }
  // A failure is remembered too, so a missing icon logs once instead of every frame.
  cache_.emplace(std::pair<std::string, int>{std::string(name), sizePixels}, texture);
  return texture;
}

void IconLibrary::Clear() {
  for (auto& [key, texture] : cache_) {
    // Remembered failures hold no texture to destroy; dropping them as well lets a later request
    // try the file again.
    if (texture) store_.DestroyTexture(*texture);
  }
  cache_.clear();
}

}  // namespace inkleap
