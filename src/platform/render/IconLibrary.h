#pragma once
// The game's icons: SVG files we author (DIRECTORY/NAME.svg), rasterized on first use at the pixel
// size asked for, so they are crisp at any screen size, and kept as textures of a TextureStore.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
  // Hashes and compares (name, size) keys, and lets a lookup use a string_view without copying
  // it: every sprite looks its icon up every frame.
  struct KeyHash {
    using is_transparent = void;
    template <class Key>
    size_t operator()(const Key& key) const {
      return std::hash<std::string_view>{}(key.first) * 31u + static_cast<size_t>(key.second);
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.second == b.second && std::string_view(a.first) == std::string_view(b.first);
    }
  };

  TextureStore& store_;
  std::string directory_;
  std::unordered_map<std::pair<std::string, int>, std::optional<TextureId>, KeyHash, KeyEqual> cache_;
};

}  // namespace inkleap
