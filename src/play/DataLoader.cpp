/*
 * Builds one chain of linked level records per game mode from the catalogue's counts, once, on the
 * first Load; later calls hand back the same chains, whose records each point at the following
 * level.
 */
#include "play/DataLoader.h"

#include "progress/Catalogue.h"

namespace inkleap {

void Data::Add(LevelData levelData) {
  // The new record ends the chain, so a link brought in by the caller is dropped.
  levelData.next = nullptr;
  data.push_back(levelData);
  // A deque keeps its elements where they are as it grows, so the link stays valid.
  if (data.size() > 1) data[data.size() - 2].next = &data.back();
}

const LevelData* Data::Get(int level) const {
  if (level < 1 || level > Count()) return nullptr;
  return &data[static_cast<size_t>(level - 1)];
}

void DataLoader::Awake() {
  if (!Instance) Instance = this;
}

void DataLoader::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

const std::vector<Data>& DataLoader::Load() {
  if (!chains_.empty()) return chains_;
  chains_.resize(Catalogue::TOTAL_MODE);
  for (int m = 0; m < Catalogue::TOTAL_MODE; ++m) {
    const GameMode mode = static_cast<GameMode>(m);
    const int chapterLevels = Catalogue::Game().GetTotalLevelPerChapter(mode) * Catalogue::Game().GetTotalChapter(mode);
    const int total = Catalogue::Game().GetTotalLevel(mode);
    // The smaller count ends the chain: 100 chapter slots with a total of 90 give 90 records.
    for (int level = 1; level - 1 < chapterLevels && level - 1 < total; ++level) {
      chains_[static_cast<size_t>(m)].Add(LevelData{level, mode, nullptr});
    }
  }
  return chains_;
}

}  // namespace inkleap
