/*
 * Keeps a size per texture id and a stack of freed ids, so textures can be created, measured and
 * destroyed without pixels, while presenting only counts frames.
 */
#include "platform/render/NullBackend.h"

#include <cassert>

namespace inkleap {

TextureId NullTextureStore::CreateTexture(int width, int height, const uint8_t*) {
  assert(width > 0 && height > 0 && "texture size must be positive");
  const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  if (!freeIds_.empty()) {
    // Freed ids are reused, last freed first: after destroying 2 of three textures, the next
    // creation returns 2 and sizes_ stays at three entries.
    const TextureId id = freeIds_.back();
    freeIds_.pop_back();
    sizes_[id - 1] = size;
    return id;
  }
  sizes_.push_back(size);
  return static_cast<TextureId>(sizes_.size());
}

void NullTextureStore::UpdateTexture(TextureId id, [[maybe_unused]] int x, [[maybe_unused]] int y,
                                     [[maybe_unused]] int width, [[maybe_unused]] int height, const uint8_t*) {
  [[maybe_unused]] const Vec2 size = TextureSize(id);
  assert(size.x > 0 && "UpdateTexture on an unknown texture");
  assert(x >= 0 && y >= 0 && x + width <= size.x && y + height <= size.y && "UpdateTexture outside the texture");
}

void NullTextureStore::DestroyTexture(TextureId id) {
  // Zero width means unknown or already freed, so a second destroy can't push the id twice and
  // have it handed to two textures.
  if (TextureSize(id).x <= 0) return;
  sizes_[id - 1] = {};
  freeIds_.push_back(id);
}

Vec2 NullTextureStore::TextureSize(TextureId id) const {
  if (id == NO_TEXTURE || id > sizes_.size()) return {};
  return sizes_[id - 1];
}

int NullTextureStore::LiveCount() const { return static_cast<int>(sizes_.size() - freeIds_.size()); }

void NullBackend::Present(const DrawList&, Color) { ++frames_; }

}  // namespace inkleap
