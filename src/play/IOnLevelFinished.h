#pragma once
// Told when a level is won.

namespace inkleap {

class LevelMap;

// Receives the win of a level map.
class IOnLevelFinished {
 public:
  virtual ~IOnLevelFinished() = default;
  // `levelMap` was won with `totalStar` medals (0..3).
  virtual void OnFinished(LevelMap& levelMap, int totalStar) = 0;
};

}  // namespace inkleap
