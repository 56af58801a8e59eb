#pragma once
// An area that catches strokes, blocks and ground pieces: a body entering it stops dead and turns
// kinematic, so it stays where it was caught and no longer answers forces. Star boxes and
// anything else pass through.

#include "platform/core/Component.h"

namespace inkleap {

class GameObject;
struct MagnetDef;

// See the top of this file.
class Magnet : public Component {
 public:
  // Builds the magnet area of `def` under `parent`.
  static Magnet& Create(GameObject& parent, const MagnetDef& def);

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace inkleap
