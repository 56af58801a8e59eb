#pragma once
// The chains of level records per mode that the menus hand to the app root: level 1 -> level 2 ...

#include <deque>
#include <vector>

#include "platform/core/Component.h"
#include "progress/GameTypes.h"

namespace inkleap {

// One mode's chain. Elements keep their addresses (the `next` links point at them), so a Data is
// moved, never copied.
class Data {
 public:
  Data() = default;
  Data(Data&&) = default;
  Data& operator=(Data&&) = default;
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;

  // Links the current last record to `levelData` and appends it.
  void Add(LevelData levelData);
  // The record of 1-based `level`, or null beyond the chain.
  const LevelData* Get(int level) const;
  int Count() const { return static_cast<int>(data.size()); }

  std::deque<LevelData> data;
};

// Builds and keeps the chains.
class DataLoader : public Component {
 public:
  // The scene's one loader (the first created), or null.
  inline static DataLoader* Instance = nullptr;

  // One chain per mode with storage, each as long as the catalogue says (built on first call).
  const std::vector<Data>& Load();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<Data> chains_;
};

}  // namespace inkleap
