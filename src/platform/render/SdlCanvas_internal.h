#pragma once
// Draws DrawLists with an SDL renderer and keeps that renderer's textures. The window and the
// offscreen backends share it; SDL itself stays inside the .cpp files.

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FrameDiff_internal.h"
#include "platform/render/TextureStore.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace inkleap {

class SdlCanvas final : public TextureStore {
 public:
  // Uses `renderer` (not owned); the canvas must be destroyed before it.
  explicit SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
  void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) override;
  void DestroyTexture(TextureId id) override;
  Vec2 TextureSize(TextureId id) const override;

  // Clears the whole target to `clear` and draws the list's commands in order (without presenting).
  void Draw(const DrawList& list, Color clear);
  // The textures created, changed or freed since the caller last forgot them.
  TextureChanges& Changes() { return changes_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  const Entry* Find(TextureId id) const;

  SDL_Renderer* renderer_;
  std::vector<Entry> entries_;  // texture id - 1
  std::vector<TextureId> freeIds_;
  std::vector<uint8_t> colors_;  // the frame's vertex colours as bytes, reused
  TextureChanges changes_;
};

}  // namespace inkleap
