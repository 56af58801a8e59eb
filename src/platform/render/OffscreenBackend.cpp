/*
 * Forwards drawing and texture storage to one software canvas, whose pixels hold colour multiplied
 * by alpha, and converts them to straight alpha when they are read or saved.
 */
#include "platform/render/OffscreenBackend.h"

#include <cassert>

#include "platform/render/PngFile.h"
#include "platform/render/SoftwareCanvas_internal.h"

namespace inkleap {

struct OffscreenBackend::Impl {
  explicit Impl(int width, int height) : canvas(width, height) {}
  SoftwareCanvas canvas;
};

OffscreenBackend::OffscreenBackend(int width, int height) : impl_(std::make_unique<Impl>(width, height)) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
OffscreenBackend::~OffscreenBackend() = default;

Vec2 OffscreenBackend::TargetSize() const {
  return {static_cast<float>(impl_->canvas.Width()), static_cast<float>(impl_->canvas.Height())};
}

TextureStore& OffscreenBackend::Textures() { return impl_->canvas; }

void OffscreenBackend::Present(const DrawList& list, Color clear) { impl_->canvas.Draw(list, clear); }

Result<void> OffscreenBackend::SavePng(const std::string& path) const {
  std::vector<uint8_t> rgba;
  CopyPixels(rgba);
  return WritePngFile(path, impl_->canvas.Width(), impl_->canvas.Height(), rgba.data(), impl_->canvas.Width() * 4);
}

Pixel OffscreenBackend::ReadPixel(int x, int y) const {
  const SoftwareCanvas& canvas = impl_->canvas;
  assert(x >= 0 && y >= 0 && x < canvas.Width() && y < canvas.Height() && "ReadPixel outside the image");
  const uint8_t* p = canvas.Pixels() + (static_cast<size_t>(y) * canvas.Width() + x) * 4;
  const uint32_t a = p[3];
  auto straight = [a](uint32_t c) {
    // Undoes the multiplication by alpha, rounding to nearest: c = 64 with a = 128 gives (16320 +
    // 64) / 128 = 128. Zero alpha is handled apart to avoid dividing by zero, and the cap keeps a
    // c larger than a within a byte.
    return static_cast<uint8_t>(a == 255 ? c : (a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a)));
  };
  return {straight(p[0]), straight(p[1]), straight(p[2]), static_cast<uint8_t>(a)};
}

void OffscreenBackend::CopyPixels(std::vector<uint8_t>& rgba) const { impl_->canvas.CopyStraight(rgba); }

}  // namespace inkleap
