#pragma once
// A backend that draws nothing, for headless runs without screenshots. Its textures are only ids
// and sizes, so layout and hit-testing work as with a real backend.

#include <vector>

#include "platform/render/RenderBackend.h"

namespace inkleap {

// Hands out texture ids and remembers their sizes; keeps no pixels.
class NullTextureStore final : public TextureStore {
 public:
  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureId id) override;
  Vec2 TextureSize(TextureId id) const override;
  // Number of live textures.
  int LiveCount() const;

 private:
  std::vector<Vec2> sizes_;  // texture id - 1; (0, 0) when free
  std::vector<TextureId> freeIds_;
};

class NullBackend final : public RenderBackend {
 public:
  // A target of `width` x `height` pixels.
  NullBackend(int width, int height) : size_{static_cast<float>(width), static_cast<float>(height)} {}

  Vec2 TargetSize() const override { return size_; }
  TextureStore& Textures() override { return textures_; }
  // Counts the frame and draws nothing.
  void Present(const DrawList& list, Color clear) override;

  // Changes the target size (a simulated window resize).
  void SetTargetSize(int width, int height) { size_ = {static_cast<float>(width), static_cast<float>(height)}; }
  // Frames presented so far.
  int FrameCount() const { return frames_; }

 private:
  Vec2 size_;
  NullTextureStore textures_;
  int frames_ = 0;
};

}  // namespace inkleap
