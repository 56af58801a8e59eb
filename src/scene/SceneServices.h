#pragma once
// The scene-wide services the game scene owns: the catalogue of level files, provided as the
// scene's LevelCatalogue service, and the progress store's binding to the engine's preference
// store. Both are withdrawn when the component goes, so a later scene starts clean.

#include "platform/core/Component.h"
#include "play/format/LevelCatalogue.h"

namespace inkleap {

class PreferenceStore;

// See the top of this file. There is one, on "SceneServices", created first.
class SceneServices : public Component {
 public:
  // Takes the catalogue and provides it; binds the progress store to `prefs` (may be null).
  void Provide(LevelCatalogue catalogue, PreferenceStore* prefs);
  LevelCatalogue& Levels() { return levels_; }

 protected:
  void OnDestroy() override;

 private:
  LevelCatalogue levels_;
  bool provided_ = false;
};

}  // namespace inkleap
