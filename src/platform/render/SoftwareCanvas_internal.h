#pragma once
// Draws DrawLists into memory on the CPU and keeps textures as pixels: the offscreen backend, and
// the window's fallback when the machine has no hardware renderer.
//
// It is our own rasterizer rather than SDL's software renderer because that one snaps triangle
// corners to whole pixels, which undoes the tessellator's half-pixel fringes (stepped edges and
// pinholes between triangles). Here triangles are sampled at pixel centres with a consistent fill
// rule (no gaps, no double hits along shared edges), colours and texture coordinates are
// interpolated across them, textures are filtered bilinearly, and blending is premultiplied.

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/TextureStore.h"

namespace inkleap {

class SoftwareCanvas final : public TextureStore {
 public:
  // A target of `width` x `height` pixels.
  SoftwareCanvas(int width, int height);

  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureId id) override;
  Vec2 TextureSize(TextureId id) const override;

  // Changes the target size (the content is lost).
  void Resize(int width, int height);
  // Clears the target to `clear` and draws the list's commands in order.
  void Draw(const DrawList& list, Color clear);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The target: premultiplied RGBA bytes (R, G, B, A in memory), rows top first, no padding.
  const uint8_t* Pixels() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
  // Copies the target as straight-alpha RGBA rows.
  void CopyStraight(std::vector<uint8_t>& rgba) const;

 private:
  struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> texels;  // premultiplied, R, G, B, A in memory
  };
  // The pixels a command may touch: [x0, x1) x [y0, y1).
  struct ClipBox {
    int x0, y0, x1, y1;
  };
  const Texture* Find(TextureId id) const;
  void DrawTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Texture* texture,
                    const ClipBox& clip);

  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
  std::vector<Texture> textures_;  // texture id - 1; empty texels when free
  std::vector<TextureId> freeIds_;
};

}  // namespace inkleap
