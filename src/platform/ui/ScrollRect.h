#pragma once
// A scroll view: the player drags its content (a child rect larger than the viewport) vertically
// and/or horizontally; released, the content glides on and slows down (inertia); at the ends it
// either stretches like rubber and springs back (elastic) or stops hard (clamped). The viewport
// clips what it shows. Velocities are reference units per second; motion runs on unscaled time.
// The content's parent frame is taken to be the viewport's (no scale or rotation between them).

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace inkleap {

class RectTransform;

// What happens at the ends of a scroll view.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component {
 public:
  // The rect that moves (usually a child of the viewport).
  RectTransform* Content() const;
  void SetContent(RectTransform* content);
  // The visible window (default: the scroll view's own rect); it gets a RectMask.
  RectTransform& Viewport() const;
  void SetViewport(RectTransform* viewport);

  // Which directions the content scrolls in (vertical only by default).
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  // What the content does at its ends (elastic by default).
  ScrollMovement Movement() const { return movement_; }
  void SetMovement(ScrollMovement movement) { movement_ = movement; }
  // Seconds an elastic overscroll takes to spring back (roughly).
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  // Released content keeps moving and slows down when set.
  bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // Fraction of the speed left after one second of gliding.
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = Clamp01(rate); }

  // Units per second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  // Stops the glide (a jump to a chosen place).
  void StopMovement() { velocity_ = {}; }
  // The pointer is dragging the content now.
  bool IsDragging() const { return dragging_; }

  // Where the content is: 0 at its left / bottom end, 1 at its right / top end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // One axis of the normalized position; setting it keeps the other.
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);
  // Adds a handler run whenever the content moved, with the normalized position.
  void AddOnValueChanged(std::function<void(Vec2)> handler) { onValueChanged_.push_back(std::move(handler)); }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  friend class UiEventSystem;
  // The event system's drag, in screen pixels.
  void BeginDrag(Vec2 pixels);
  void Drag(Vec2 pixels);
  void EndDrag();

  // Bounds in the viewport's frame.
  struct Bounds {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  // The content's bounds, grown to the viewport's size where it is smaller (placed by its pivot).
  Bounds ContentBounds() const;
  // How far the content moved by `delta` lies beyond the allowed range (0 inside it).
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  Vec2 PointerInContentParent(Vec2 pixels) const;
  void NotifyIfMoved();

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  ScrollMovement movement_ = ScrollMovement::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  Vec2 velocity_{};
  bool dragging_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 previousPosition_{};
  Vec2 notifiedPosition_{};
  std::vector<std::function<void(Vec2)>> onValueChanged_;
};

}  // namespace inkleap
