#pragma once
// A star that floats along a path and is collected only by a level block of its colour class: it
// stops, startles, tells the level map 0.8 s later, rises for 2 s and disappears.

#include "objects/Star.h"
#include "platform/core/Routine.h"

namespace inkleap {

struct GhostDef;

// See the top of this file.
class Ghost : public Star {
 public:
  // Seconds from the touch to the level map hearing of it, and to the rise.
  static constexpr float CHECK_DELAY_SECONDS = 0.8f;
  // Seconds of the rise, and how far it moves up each frame (units in its parent's space).
  static constexpr float RISE_SECONDS = 2.0f;
  static constexpr float RISE_PER_FRAME = 0.034f;
  // Volume of its sound as it rises.
  static constexpr float RISE_VOLUME = 1.0f;

  // Builds a ghost of `def` under `parent`: its trigger, its picture and its "Active" startle.
  static Ghost& Create(GameObject& parent, const GhostDef& def);

  // Stops its path, startles and starts the rise.
  void Pop() override;

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  // Ends the path motion, when the ghost has one.
  void StopMoveablePlatform();
  Routine FlyUp();
};

}  // namespace inkleap
