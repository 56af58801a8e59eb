/*
 * Draws into a SoftwareCanvas held in memory, either directly or through the IncrementalCanvas
 * built over it. Present paints the canvas directly; PresentChanges does the same until
 * DrawOnlyChanges is on, then goes through the incremental canvas and records what it redrew.
 * CheckAgainstFullRedraw relies on those records and on the pixels still in the canvas, so call it
 * straight after the PresentChanges it should check. The canvas holds premultiplied colours, and
 * the reading methods hand out straight ones.
 */
#include "platform/render/OffscreenBackend.h"

#include <cassert>
#include <cstring>

#include "platform/render/IncrementalCanvas_internal.h"
#include "platform/render/PngFile.h"
#include "platform/render/SoftwareCanvas_internal.h"

namespace inkleap {

struct OffscreenBackend::Impl {
  // canvas must stay declared before frames: members are built in declaration order, and frames is
  // built from canvas.
  explicit Impl(int width, int height) : canvas(width, height), frames(canvas) {}
  SoftwareCanvas canvas;
  IncrementalCanvas frames;
  bool onlyChanges = false;
  int64_t redrawn = 0;  // pixels the last PresentChanges redrew
  bool partial = false;  // it redrew some boxes only
  std::vector<uint8_t> drawn;
};

OffscreenBackend::OffscreenBackend(int width, int height) : impl_(std::make_unique<Impl>(width, height)) {}

OffscreenBackend::~OffscreenBackend() = default;

Vec2 OffscreenBackend::TargetSize() const {
  return {static_cast<float>(impl_->canvas.Width()), static_cast<float>(impl_->canvas.Height())};
}

TextureStore& OffscreenBackend::Textures() { return impl_->canvas; }

void OffscreenBackend::Present(const DrawList& list, Color clear) {
  impl_->canvas.Draw(list, clear);
  // The canvas was painted without the incremental canvas knowing, so the next PresentChanges must
  // not build on the frame it remembers.
  impl_->frames.RedrawAll();
}

bool OffscreenBackend::PresentChanges(DrawList& list, Color clear) {
  if (!impl_->onlyChanges) {
    Present(list, clear);
    return true;
  }
  const Damage& damage = impl_->frames.Draw(list, clear);
  // Widened before the multiplication, so a very large image does not overflow int.
  const int64_t whole = static_cast<int64_t>(impl_->canvas.Width()) * impl_->canvas.Height();
  impl_->redrawn = damage.full ? whole : 0;
  for (const PixelBox& box : damage.boxes) impl_->redrawn += box.Area();
  impl_->partial = !damage.full && !damage.boxes.empty();
  return !damage.Unchanged();
}

void OffscreenBackend::DrawOnlyChanges(bool on) {
  impl_->onlyChanges = on;
  impl_->frames.RedrawAll();
}

OffscreenBackend::RedrawCheck OffscreenBackend::CheckAgainstFullRedraw() {
  Impl& impl = *impl_;
  RedrawCheck check;
  check.redrawnPixels = impl.redrawn;
  // A frame drawn in full was drawn as the check would draw it, and an unchanged one was the frame
  // before, already compared: only a frame of boxes needs its full redraw.
  if (!impl.partial) return check;
  const size_t bytes = static_cast<size_t>(impl.canvas.Width()) * impl.canvas.Height() * 4;
  // Kept aside because DrawLastInFull paints over the same canvas.
  impl.drawn.assign(impl.canvas.Pixels(), impl.canvas.Pixels() + bytes);
  impl.frames.DrawLastInFull();
  if (std::memcmp(impl.drawn.data(), impl.canvas.Pixels(), bytes) == 0) return check;
  for (size_t i = 0; i < bytes; ++i) {
    if (impl.drawn[i] != impl.canvas.Pixels()[i]) {
      // Four bytes make a pixel: in an image 100 wide, byte 1234 is in pixel 308, at x 8, y 3.
      const size_t pixel = i / 4;
      check.same = false;
      check.x = static_cast<int>(pixel % static_cast<size_t>(impl.canvas.Width()));
      check.y = static_cast<int>(pixel / static_cast<size_t>(impl.canvas.Width()));
      break;
    }
  }
  return check;
}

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
  // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128
  // = 128. Alpha 0 would divide by zero and yields 0; the cap holds a colour above its alpha at
  // 255.
  auto straight = [a](uint32_t c) {
    return static_cast<uint8_t>(a == 255 ? c : (a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a)));
  };
  return {straight(p[0]), straight(p[1]), straight(p[2]), static_cast<uint8_t>(a)};
}

void OffscreenBackend::CopyPixels(std::vector<uint8_t>& rgba) const { impl_->canvas.CopyStraight(rgba); }

}  // namespace inkleap
