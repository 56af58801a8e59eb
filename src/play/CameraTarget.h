#pragma once
// On the star box of a tall level: the camera rig follows the box up and down the level, and a box
// carried out of the play field restarts the level half a second later.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "play/format/LevelLimits.h"

namespace inkleap {

class GameObject;
class GameUI;

// See the top of this file.
class CameraTarget : public Component {
 public:
  // The box is out of the field beyond this |x|, or below FIELD_BOTTOM (local units, after `offset`):
  // the lines the level file check keeps a star box's start inside.
  static constexpr float FIELD_HALF_WIDTH = STAR_BOX_LIMIT_X;
  static constexpr float FIELD_BOTTOM = STAR_BOX_LIMIT_BOTTOM;
  // Seconds between leaving the field and the restart.
  static constexpr float RETRY_DELAY_SECONDS = 0.5f;
  // Share of the way to the box the camera rig moves each frame.
  static constexpr float FOLLOW_RATE = 0.02f;

  // The HUD (which this registers with) and the camera rig; taken at start.
  Handle<GameUI> ui;
  Handle<GameObject> camera;
  // Still following: false once the box has left the field.
  bool isActivated = true;
  // The camera follows the box (tall levels); on a one-screen level only the out-of-field restart applies.
  bool followCamera = true;
  // Where the camera aims relative to the box.
  Vec2 offset{0.0f, STAR_BOX_WATCH_Y};

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
};

}  // namespace inkleap
