#pragma once
// The moving texture of a draw area: its sprite's own material takes the area's colour and its
// texture offset slides every frame, steadily one way, or (isLoop) swinging between 0.9 and 1.1.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace inkleap {

class DrawArea;
struct Material;

// See the top of this file.
class ScrollSprite : public Component {
 public:
  // Change of `speed` each frame.
  static constexpr float STEP = 0.01f;
  // Bounds of a looping swing.
  static constexpr float LOOP_LOW = 0.9f;
  static constexpr float LOOP_HIGH = 1.1f;

  // Its sprite renderer's own material (set at start).
  Material* _material = nullptr;
  // The texture offset along x, in repeats of the texture.
  float speed = 1.0f;
  // Direction of the swing: +1 or -1.
  int direct = -1;
  // Swing back and forth instead of moving steadily.
  bool isLoop = false;

  // Adds the scrolling texture to `area`, a rectangle of `size` centred on its object: a faint
  // field of arrows gliding the way its strokes fall, or shimmering in place for a Static area.
  static void AddTo(DrawArea& area, Vec2 size);

  // One frame's step of the offset.
  void Scroll();

 protected:
  void Start() override;

 private:
  Routine Scrolling();
};

}  // namespace inkleap
