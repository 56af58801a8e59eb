#pragma once
// Who plays a level for its author rather than for the player's progress: the level editor's
// test-play. While the level-play controller has a host, a win and leaving the level go to the
// host; nothing is stored, no result panel opens, no analytics event is logged, and a retry is
// always a plain restart.

namespace inkleap {

class LevelMap;

class ITestPlayHost {
 public:
  virtual ~ITestPlayHost() = default;
  // The level was won with `medals` (0..3); the HUD's input is already closed.
  virtual void OnTestWon(LevelMap& levelMap, int medals) = 0;
  // The player left the level (the HUD's back, the back key).
  virtual void OnTestLeft() = 0;
};

}  // namespace inkleap
