#pragma once
// Routes the pointer to the UI, the same with a window or headless. Each frame it takes the
// pointer (from the scene's InputState service, or as set by the caller); a press goes to the
// topmost graphic that catches the pointer — canvases from the highest sorting order down, inside a
// canvas the last drawn first — and from there to the nearest button or toggle above it. A tap
// fires when the pointer comes up over the control it went down on. A press that moves beyond the
// drag threshold inside a scroll view becomes a drag of that scroll view and is no longer a tap.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace inkleap {

class Graphic;
class Scene;
class ScrollRect;
class Selectable;

// The pointer as the UI sees it in one frame.
struct UiPointer {
  bool down = false;  // went down this frame
  bool held = false;  // is down now
  bool up = false;    // was released this frame
  Vec2 screenPosition;  // pixels, origin top-left
};

// The topmost graphic catching the pointer at a screen point, across every canvas; null when none.
Graphic* RaycastUi(const Scene& scene, Vec2 pixels);
// Whether a screen point is over UI that catches the pointer (the game's drawing ignores such touches).
bool IsPointerOverUi(const Scene& scene, Vec2 pixels);
// The control a press at the point would go to (nearest button or toggle above the hit graphic).
Selectable* ControlAt(const Scene& scene, Vec2 pixels);

class UiEventSystem : public Component {
 public:
  // Movement from the press, in reference units (pixels on the 540 x 960 virtual screen), that
  // turns a press inside a scroll view into a drag.
  static constexpr float DRAG_THRESHOLD_UNITS = 10.0f;

  // The pointer for the next update, instead of the InputState service's.
  void SetPointer(const UiPointer& pointer) {
    queued_ = pointer;
    hasQueued_ = true;
  }
  // Handles one frame's pointer now.
  void Process(const UiPointer& pointer);

  bool IsPointerOverUi(Vec2 pixels) const;
  // The pointer is down and its press began over the UI.
  bool IsPressOnUi() const { return tracking_ && pressOnUi_; }
  // The control held by the current press (null once it became a drag, or over nothing).
  Selectable* PressedControl() const;
  // The scroll view being dragged, or null.
  ScrollRect* DraggedScrollRect() const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void BeginPress(Vec2 pixels);
  void Move(Vec2 pixels);
  void Release(Vec2 pixels);
  void CancelPress();

  UiPointer queued_;
  bool hasQueued_ = false;
  bool tracking_ = false;
  bool pressOnUi_ = false;
  Vec2 pressPosition_{};
  float dragThresholdPixels_ = DRAG_THRESHOLD_UNITS;
  Handle<Selectable> pressed_;
  std::vector<Handle<ScrollRect>> dragCandidates_;
  Handle<ScrollRect> dragging_;
};

}  // namespace inkleap
