#pragma once
// The game's icons: SVG files we author (DIRECTORY/NAME.svg), rasterized on first use at the pixel
// size asked for, so they are crisp at any screen size, and kept as textures of a TextureStore.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/TextureStore.h"

namespace inkleap {

class IconLibrary {
 public:
  // Icons come from `directory`; their textures live in `store`, which must outlive the library.
  IconLibrary(TextureStore& store, std::string directory);
  // Frees the icons' textures.
  ~IconLibrary();
  IconLibrary(const IconLibrary&) = delete;
  IconLibrary& operator=(const IconLibrary&) = delete;

  // The icon `name` as a `sizePixels` square texture (the drawing fitted and centred, aspect kept).
  // Nothing when the file is missing or broken; that is logged once per name and size.
  std::optional<TextureId> Icon(std::string_view name, int sizePixels);

  // Frees every icon texture; icons are made again on demand.
  void Clear();

 private:
  // Orders (name, size) keys and lets a lookup use a string_view without copying it.
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::pair<std::string_view, int>(a.first, a.second) < std::pair<std::string_view, int>(b.first, b.second);
    }
  };

  TextureStore& store_;
  std::string directory_;
  std::map<std::pair<std::string, int>, std::optional<TextureId>, KeyLess> cache_;
};

}  // namespace inkleap
