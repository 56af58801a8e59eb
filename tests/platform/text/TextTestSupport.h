#pragma once
// Shared pieces of the text tests: one font library for the whole run (opening fonts is the slow part)
// and a texture store that records what the atlas does with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/render/TextureStore.h"
#include "platform/text/FontLibrary.h"

#include "support/TestFonts.h"

namespace inkleap {


// Keeps every texture's pixels in memory and counts the calls, like a software backend would.
class RecordingTextureStore : public TextureStore {
 public:
  struct Texture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
  };

  TextureId CreateTexture(int width, int height, const uint8_t* rgba) override {
    ++created;
    const TextureId id = nextId_++;
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    textures[id] = {width, height, rgba != nullptr ? std::vector<uint8_t>(rgba, rgba + bytes) : std::vector<uint8_t>(bytes, 0)};
    return id;
  }
  void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) override {
    ++updated;
    Texture& texture = textures.at(id);
    EXPECT_TRUE(x >= 0 && y >= 0 && x + width <= texture.width && y + height <= texture.height)
        << "update outside the texture";
    for (int row = 0; row < height; ++row) {
      std::copy_n(rgba + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4,
                  texture.rgba.begin() + (static_cast<size_t>(y + row) * texture.width + x) * 4);
    }
  }
  void DestroyTexture(TextureId id) override {
    ++destroyed;
    textures.erase(id);
  }
  Vec2 TextureSize(TextureId id) const override {
    const auto it = textures.find(id);
    return it == textures.end() ? Vec2{} : Vec2{static_cast<float>(it->second.width), static_cast<float>(it->second.height)};
  }

  std::map<TextureId, Texture> textures;
  int created = 0, updated = 0, destroyed = 0;

 private:
  TextureId nextId_ = 1;
};

}  // namespace inkleap
