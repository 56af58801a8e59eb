#pragma once
// Renders into memory on the CPU: headless screenshots, level thumbnails and tests. Needs no
// display and no GPU; it draws exactly what the window draws, anti-aliasing included.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/render/RenderBackend.h"

namespace inkleap {

// One 8-bit RGBA pixel of a rendered image.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Pixel&) const = default;
};

class OffscreenBackend final : public RenderBackend {
 public:
  // An image of `width` x `height` pixels.
  OffscreenBackend(int width, int height);
  ~OffscreenBackend() override;
  OffscreenBackend(const OffscreenBackend&) = delete;
  OffscreenBackend& operator=(const OffscreenBackend&) = delete;

  Vec2 TargetSize() const override;
  TextureStore& Textures() override;
  // Renders the list into the image (there is nothing to show it on).
  void Present(const DrawList& list, Color clear) override;
  // In full, unless DrawOnlyChanges is on.
  bool PresentChanges(DrawList& list, Color clear) override;

  // Makes PresentChanges redraw only what changed since the last frame, as the window does.
  void DrawOnlyChanges(bool on);
  // How the last frame drawn by PresentChanges compares with a full redraw of it (which is left in
  // the image): the first differing pixel, if any, and how many pixels the frame redrew. A frame
  // that was unchanged or drawn in full anyway passes without another drawing.
  struct RedrawCheck {
    bool same = true;
    int x = 0, y = 0;
    int64_t redrawnPixels = 0;
  };
  RedrawCheck CheckAgainstFullRedraw();

  // Writes the last rendered image to a PNG file.
  Result<void> SavePng(const std::string& path) const;
  // A pixel of the last rendered image; (x, y) must lie inside it.
  Pixel ReadPixel(int x, int y) const;
  // Copies the last rendered image as tightly packed RGBA rows, top row first.
  void CopyPixels(std::vector<uint8_t>& rgba) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace inkleap
