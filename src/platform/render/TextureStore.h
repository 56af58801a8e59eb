#pragma once
// Where textures live: a backend owns the pixels (GPU, software surface or nothing at all);
// callers hold TextureIds. Every backend, the null one included, hands out ids and remembers sizes,
// so layout and hit-testing behave the same with and without a window.

#include <cstdint>

#include "platform/render/DrawList.h"

namespace inkleap {

class TextureStore {
 public:
  virtual ~TextureStore() = default;

  // Makes a texture from tightly packed 8-bit RGBA pixels (straight alpha, row-major, top row first);
  // null makes it transparent.
  virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba) = 0;
  // Replaces a rectangle of an existing texture's pixels (same format).
  virtual void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) = 0;
  // Frees a texture; its id may be reused later.
  virtual void DestroyTexture(TextureId id) = 0;
  // Size in pixels of a live texture; (0, 0) for an unknown id.
  virtual Vec2 TextureSize(TextureId id) const = 0;
};

}  // namespace inkleap
