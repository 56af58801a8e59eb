#pragma once
// How the UI resolves an element's rect and matrix from its canvas down: shared by the rect
// queries, the draw pass, hit-testing and the driver, so all of them see the same layout.

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace inkleap {

class Canvas;
class RectTransform;

// An element's rect in its own frame and the frame's mapping to canvas units.
struct UiPlacement {
  Rect rect;
  Mat23 toCanvas;
};

// The placement of a root canvas itself: its whole area, the frame's origin at its centre.
UiPlacement CanvasPlacement(const Canvas& canvas);
// The placement of a child inside its parent's placement (a child without a RectTransform takes
// its parent's).
UiPlacement ChildPlacement(const UiPlacement& parent, const RectTransform* child);
// The placement of any object, resolved up to its root canvas (or the reference screen without one).
UiPlacement ResolvePlacement(const GameObject& object);

}  // namespace inkleap
