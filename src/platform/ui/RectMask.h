#pragma once
// Clips the element's children to its rect, for drawing and for the pointer alike (a scroll view's
// viewport). Rotated rects clip to their screen bounds.

#include "platform/core/Component.h"

namespace inkleap {

class RectMask : public Component {};

}  // namespace inkleap
