#pragma once
// The authored data of one solution line: its points in drawing order, in the frame of the
// level's "Hint" holder (the level's own coordinates). Hint reads them; the hint recorder writes them.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

// See the top of this file.
class HintLine : public Component {
 public:
  // The stroke as the line draws it, world units in the holder's frame.
  std::vector<Vec2> points;
};

}  // namespace inkleap
