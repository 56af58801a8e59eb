/*
 * Moves the content's anchored position, either from the event system's drag calls or, after
 * release, from LateUpdate's spring and glide. Both ask CalculateOffset how far a planned move
 * would pass the ends, measured in the viewport's frame. During a drag LateUpdate only measures
 * the speed, which the glide then starts from. NotifyIfMoved compares the position with the last
 * one reported, so handlers run once for a move.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace inkleap {

namespace {

// Content speeds below this (units per second) count as stopped.
constexpr float STOP_SPEED = 1.0f;

// How far content dragged `overStretch` beyond an end actually moves: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  // Approaches viewSize without reaching it: in a 100-unit view a pull of 100 gives (1 - 1 / 1.55)
  // * 100, about 35, and a pull of 1000 about 85. The early return avoids dividing by an empty
  // view.
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` (the familiar game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step reached or passed the target from either side; the value then lands on it
  // and the velocity becomes zero, so the spring doesn't swing past.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
  }
  return output;
}

float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::Content() const { return content_.Get(); }

void ScrollRect::SetContent(RectTransform* content) { content_ = content; }

// Runs even when no viewport was set, so that the default one, the view's own rect, gets its mask
// too.
void ScrollRect::Awake() { SetViewport(viewport_.Get()); }

RectTransform& ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return *viewport;
  return EnsureRectTransform(GetGameObject());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = viewport;
  GameObject& object = Viewport().GetGameObject();
  if (!object.GetComponent<RectMask>()) object.AddComponent<RectMask>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = Viewport().LocalRect();
  return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* content = content_.Get();
  if (!content) return ViewBounds();
  // Goes through canvas units, so the two rects need not be parent and child.
  const Mat23 toViewport = Viewport().LocalToCanvas().Inverse() * content->LocalToCanvas();
  const Rect r = content->LocalRect();
  Bounds b{toViewport.TransformPoint(r.Min()), toViewport.TransformPoint(r.Min())};
  for (Vec2 corner : {r.Min(), r.Max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
    const Vec2 p = toViewport.TransformPoint(corner);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the viewport sits where its pivot puts it.
  const Vec2 view = ViewBounds().Size();
  const Vec2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // A 200-unit content in a 300-unit view with pivot 1 misses 100: the lower bound drops by 100
    // and the upper stays, which aligns it to the top. The grown bounds are never smaller than the
    // view, so CalculateOffset finds one resting place.
    const float missing = Axis(view, axis) - Axis(b.Size(), axis);
    if (missing > 0.0f) {
      Axis(b.min, axis) -= missing * Axis(pivot, axis);
      Axis(b.max, axis) += missing * (1.0f - Axis(pivot, axis));
    }
  }
  return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movement_ == ScrollMovement::Unrestricted) return offset;
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal_ : vertical_)) continue;
    // The result is the move that brings the content back: for a view from 0 to 300 and content
    // from 20 to 820, minOffset is -20. The small tolerance keeps rounding from counting as
    // overscroll.
    const float minOffset = Axis(view.min, axis) - (Axis(content.min, axis) + Axis(delta, axis));
    const float maxOffset = Axis(view.max, axis) - (Axis(content.max, axis) + Axis(delta, axis));
    if (minOffset < -0.001f) {
      Axis(offset, axis) = minOffset;
    } else if (maxOffset > 0.001f) {
      Axis(offset, axis) = maxOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Vec2 current = content->AnchoredPosition();
  // A direction that is switched off keeps its present coordinate, so a sideways drag can't shift
  // a vertical list.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

// Anchored positions are measured in the parent's frame, which also stays still while the content
// moves under the pointer.
Vec2 ScrollRect::PointerInContentParent(Vec2 pixels) const {
  const RectTransform* content = content_.Get();
  const GameObject* parent = content ? content->GetGameObject().Parent() : nullptr;
  const RectTransform* frame = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return (frame ? *frame : Viewport()).ScreenToLocal(pixels);
}

void ScrollRect::BeginDrag(Vec2 pixels) {
  if (!content_) return;
  dragging_ = true;
  velocity_ = {};
  pointerStart_ = PointerInContentParent(pixels);
  contentStart_ = content_->AnchoredPosition();
}

void ScrollRect::Drag(Vec2 pixels) {
  RectTransform* content = content_.Get();
  if (!dragging_ || !content) return;
  // Counted from the start of the drag and not from the last call, so rounding and rubber
  // resistance don't add up and the content follows the pointer back.
  Vec2 position = contentStart_ + (PointerInContentParent(pixels) - pointerStart_);
  const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movement_ == ScrollMovement::Elastic) {
    const Vec2 view = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis) {
      // The position is already pulled back to the end here; this lets it out again by the damped
      // amount. In a 100-unit view, 50 units too far ends up about 22 beyond.
      if (Axis(offset, axis) != 0.0f) Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(view, axis));
    }
  }
  SetContentPosition(position);
  NotifyIfMoved();
}

// The velocity stays, for LateUpdate to glide or spring with.
void ScrollRect::EndDrag() { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  const float dt = GetTime().UnscaledDeltaTime();
  // The drag speed below divides by dt.
  if (dt <= 0.0f) return;
  const Vec2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Axis(velocity_, axis);
      if (movement_ == ScrollMovement::Elastic && Axis(offset, axis) != 0.0f) {
        float& p = Axis(position, axis);
        // The target is the end itself, and the release speed feeds into the spring through the
        // reference.
        p = SmoothDamp(p, p + Axis(offset, axis), speed, elasticity_, dt);
        if (std::fabs(speed) < STOP_SPEED) speed = 0.0f;
      } else if (inertia_) {
        // The power makes the slowdown independent of frame rate: at a rate of 0.135, two
        // half-second frames keep about 0.367 each, together 0.135.
        speed *= std::pow(decelerationRate_, dt);
        if (std::fabs(speed) < STOP_SPEED) speed = 0.0f;
        Axis(position, axis) += speed * dt;
      } else {
        speed = 0.0f;
      }
    }
    if (movement_ == ScrollMovement::Clamped) {
      // Checked before the position is written, so clamped content isn't placed past its end; the
      // speed on that axis is dropped as well.
      const Vec2 clampOffset = CalculateOffset(position - content->AnchoredPosition());
      position += clampOffset;
      if (clampOffset.x != 0.0f) velocity_.x = 0.0f;
      if (clampOffset.y != 0.0f) velocity_.y = 0.0f;
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia_) {
    const Vec2 measured = (content->AnchoredPosition() - previousPosition_) / dt;
    // A running average: a 0.02 s frame takes in 20 % of the new speed. Holding the pointer still
    // before letting go therefore wears the glide down.
    velocity_ = Lerp(velocity_, measured, std::min(1.0f, dt * 10.0f));
  }
  // Must follow the measurement above, and runs without a drag too, so a new drag doesn't count
  // earlier movement.
  previousPosition_ = content->AnchoredPosition();
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  const RectTransform* content = content_.Get();
  if (!content || onValueChanged_.empty() || content->AnchoredPosition() == notifiedPosition_) return;
  // Stored before the handlers run, so one that scrolls the view again doesn't get the same
  // position reported endlessly.
  notifiedPosition_ = content->AnchoredPosition();
  const Vec2 normalized = NormalizedPosition();
  // Iterates over a copy, since a handler may add another and reallocate the list.
  const auto handlers = onValueChanged_;
  for (const auto& handler : handlers) handler(normalized);
}

Vec2 ScrollRect::NormalizedPosition() const {
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  Vec2 result{};
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
    const float fromStart = Axis(view.min, axis) - Axis(content.min, axis);
    // With 500 units hidden and the content's lower edge 200 below the view's, the result is 0.4.
    // Overscroll gives values outside 0 to 1; content that fits gives 0 or 1 without dividing.
    Axis(result, axis) = hidden <= 0.001f ? (fromStart > 0.001f ? 1.0f : 0.0f) : fromStart / hidden;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  Vec2 anchored = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    if (hidden <= 0.001f) continue;  // content that fits has nowhere to go
    // The inverse of NormalizedPosition: 0.4 of 500 hidden units puts the lower edge 200 below the
    // view's. The value isn't clamped, and the direction switches don't apply here.
    const float wantedMin = Axis(view.min, axis) - Axis(position, axis) * hidden;
    Axis(anchored, axis) += wantedMin - Axis(bounds.min, axis);
  }
  content->SetAnchoredPosition(anchored);
  // Keeps the jump from being measured as drag speed in the next LateUpdate.
  previousPosition_ = anchored;
  velocity_ = {};
  NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedPosition({value, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalizedPosition({NormalizedPosition().x, value});
}

}  // namespace inkleap
