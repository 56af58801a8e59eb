#pragma once
// Finds the level map of a LevelData and starts it. Level maps are made the first time their
// level is played, from the level's file (its goal mode picks the map's class), under the holder
// of their mode, and live for the rest of the run.

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "play/ICleanable.h"
#include "play/IOnLevelFinished.h"
#include "play/format/LevelFile.h"
#include "progress/GameTypes.h"

namespace inkleap {

class GameObject;
class LevelCatalogue;
class LevelMap;

// See the top of this file.
class LevelGenerator : public Component, public IOnLevelFinished, public ICleanable {
 public:
  // Per mode, its level maps in level order (null until a level is first played).
  std::vector<std::vector<Handle<LevelMap>>> levelMaps;
  // Per mode, the holder of its level objects.
  std::vector<Handle<GameObject>> mapHolders;
  IOnLevelFinished* listenner = nullptr;
  LevelMap* selectedLevelMap = nullptr;
  LevelData selectedLeveLData;
  bool isInit = false;

  // Sizes the lists from the catalogue and the level files present.
  void Init();
  // Cleans the previous level, sets up and activates the map of `levelData`.
  void SetUp(IOnLevelFinished& listener, const LevelData& levelData);
  // Hides the selected level map.
  void Clean() override;
  void OnFinished(LevelMap& levelMap, int totalStar) override;

  // Levels of `mode` that can be played: the catalogue's count, or fewer when fewer files ship.
  int PlayableLevels(GameMode mode) const;
  // The map of `levelData`, loading its file on first use; null when it cannot be loaded.
  LevelMap* GetLevelMap(const LevelData& levelData);

  // Plays `file` as `levelData` (the editor's test-play): a fresh map of it stands in for the
  // level's own until DropTestLevel, whether or not the catalogue has such a level.
  LevelMap& SetTestLevel(const LevelData& levelData, std::shared_ptr<const LevelFile> file);
  // Back to the catalogue's levels; the stand-in map is destroyed.
  void DropTestLevel();

 private:
  std::optional<LevelData> testLevel_;
  Handle<LevelMap> testMap_;
};

}  // namespace inkleap
