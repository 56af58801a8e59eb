/*
 * Computes where UI elements lie by walking the object tree on demand; no placement is cached, so
 * a changed anchor, size or Transform shows in the next query. ResolvePlacement finds the topmost
 * canvas, then each level turns its parent's rect into its own rect and multiplies its matrix onto
 * the parent's. The corner, bounds, centre and hit-test queries build on that result. Setters that
 * take sizes or canvas positions convert them against the current parent and anchors, so those
 * must be in place first.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPlacement_internal.h"

namespace inkleap {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Starting from a real corner rather than zero keeps the origin out of the bounds of a rect that
// lies away from it.
Rect Bounds(const std::array<Vec2, 4>& corners) {
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::array<Vec2, 4> Corners(const Rect& r, const Mat23& m) {
  return {m.TransformPoint({r.x, r.y}), m.TransformPoint({r.x, r.y + r.height}),
          m.TransformPoint({r.x + r.width, r.y + r.height}), m.TransformPoint({r.x + r.width, r.y})};
}

// The parent's rect, in the parent's frame.
Rect ParentRect(const RectTransform& rt) {
  const GameObject* parent = rt.GetGameObject().Parent();
  if (!parent) {
    const Vec2 size = Canvas::REFERENCE_RESOLUTION;
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  }
  return ResolvePlacement(*parent).rect;
}

}  // namespace

// The canvas frame has its origin at the centre, while canvas units start at the bottom-left. A
// 540 x 960 canvas gets a rect starting at (-270, -480) and a translation of (270, 480).
UiPlacement CanvasPlacement(const Canvas& canvas) {
  const Vec2 size = canvas.Size();
  return {{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, Mat23::Translation(size * 0.5f)};
}

// An object without a RectTransform passes its parent's placement on unchanged, so its children
// are laid out as if it were not there.
UiPlacement ChildPlacement(const UiPlacement& parent, const RectTransform* child) {
  if (!child) return parent;
  return {child->LocalRectIn(parent.rect), parent.toCanvas * child->ToParentIn(parent.rect)};
}

namespace {

// The placement of `object` laid out down from `root`, the topmost canvas above it (or, with none,
// from the reference screen through every object above). Recursion rather than a list of the
// objects on the way: this runs for many elements every frame, and allocates nothing.
UiPlacement PlaceFrom(const GameObject& object, const GameObject* root) {
  // The walk stops at the root canvas, whose own RectTransform and ancestors are therefore
  // ignored. With a null root it climbs to the parentless object instead.
  if (&object == root) return CanvasPlacement(*root->GetComponent<Canvas>());
  UiPlacement above;
  if (const GameObject* parent = object.Parent()) {
    above = PlaceFrom(*parent, root);
  } else {
    const Vec2 size = Canvas::REFERENCE_RESOLUTION;
    above = {{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, Mat23::Translation(size * 0.5f)};
  }
  return ChildPlacement(above, object.GetComponent<RectTransform>());
}

}  // namespace

UiPlacement ResolvePlacement(const GameObject& object) {
  const GameObject* root = nullptr;
  // Does not stop at the first canvas found: the last one met is the topmost, and nested canvases
  // are placed like ordinary elements.
  for (const GameObject* o = &object; o; o = o->Parent()) {
    if (o->GetComponent<Canvas>()) root = o;
  }
  return PlaceFrom(object, root);
}

// With a parent 540 wide, anchors 0 to 1, size delta -20 and pivot 0.5, the width is 520 and x
// runs from -260 to 260.
Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
  const Vec2 size = Mul(parentRect.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The pivot fraction also picks the point between the two anchors, which is the anchor point
// itself when they coincide.
Vec2 RectTransform::PivotPointIn(const Rect& parentRect) const {
  const Vec2 anchorMinPoint = parentRect.Min() + Mul(parentRect.Size(), anchorMin_);
  const Vec2 anchorMaxPoint = parentRect.Min() + Mul(parentRect.Size(), anchorMax_);
  return anchorMinPoint + Mul(anchorMaxPoint - anchorMinPoint, pivot_) + AnchoredPosition();
}

Mat23 RectTransform::ToParentIn(const Rect& parentRect) const {
  const Transform& t = GetTransform();
  return Mat23::TRS(PivotPointIn(parentRect), t.LocalRotation(), t.LocalScale());
}

// Pivot point plus local minimum gives the bottom-left corner in the parent's frame, before this
// element's scale and rotation.
Vec2 RectTransform::OffsetMin() const {
  const Rect parent = ParentRect(*this);
  return PivotPointIn(parent) + LocalRectIn(parent).Min() - (parent.Min() + Mul(parent.Size(), anchorMin_));
}

Vec2 RectTransform::OffsetMax() const {
  const Rect parent = ParentRect(*this);
  return PivotPointIn(parent) + LocalRectIn(parent).Max() - (parent.Min() + Mul(parent.Size(), anchorMax_));
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  // The rect spans (anchorMin point + offsetMin) .. (anchorMax point + offsetMax); the parent's
  // size cancels out of both the size delta and the anchored position.
  sizeDelta_ = offsetMax - offsetMin;
  // For one axis with offsets 10 and -30 and pivot 0.5, the size delta is -40 and the position
  // -10. In a parent from -270 to 270 that spans -260 to 240.
  SetAnchoredPosition(offsetMin + Mul(sizeDelta_, pivot_));
}

void RectTransform::Stretch(float inset) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({inset, inset}, {-inset, -inset});
}

// Stores only the difference from the anchors' span: 500 wide in a stretched 540 parent becomes
// -40. Changing the anchors or the parent's size later changes the result.
void RectTransform::SetSize(Vec2 units) {
  sizeDelta_ = units - Mul(ParentRect(*this).Size(), anchorMax_ - anchorMin_);
}

Rect RectTransform::LocalRect() const { return ResolvePlacement(GetGameObject()).rect; }

Mat23 RectTransform::LocalToCanvas() const { return ResolvePlacement(GetGameObject()).toCanvas; }

Mat23 RectTransform::LocalToScreen() const {
  const Canvas* canvas = GetCanvas();
  const Mat23 toCanvas = LocalToCanvas();
  if (canvas) return canvas->CanvasToScreenMatrix() * toCanvas;
  // Without a canvas one unit is one pixel, and only y is flipped: canvas y 0 lands on pixel row
  // 960.
  return Mat23{1, 0, 0, 0, -1, Canvas::REFERENCE_RESOLUTION.y} * toCanvas;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const UiPlacement p = ResolvePlacement(GetGameObject());
  return Corners(p.rect, p.toCanvas);
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const { return Corners(LocalRect(), LocalToScreen()); }

Rect RectTransform::CanvasRect() const { return Bounds(WorldCorners()); }
Rect RectTransform::ScreenRect() const { return Bounds(ScreenCorners()); }

void RectTransform::SetCanvasPosition(Vec2 units) {
  const GameObject* parent = GetGameObject().Parent();
  const Mat23 parentToCanvas = parent ? ResolvePlacement(*parent).toCanvas : Mat23::Translation(Canvas::REFERENCE_RESOLUTION * 0.5f);
  const Vec2 wanted = parentToCanvas.Inverse().TransformPoint(units);
  // PivotPointIn already includes the anchored position, so the difference is the remaining
  // distance to move, in the parent's frame.
  SetAnchoredPosition(AnchoredPosition() + wanted - PivotPointIn(ParentRect(*this)));
}

Vec2 RectTransform::CanvasCenter() const {
  const UiPlacement p = ResolvePlacement(GetGameObject());
  return p.toCanvas.TransformPoint(p.rect.Center());
}

Vec2 RectTransform::ScreenCenter() const { return LocalToScreen().TransformPoint(LocalRect().Center()); }

// The point is brought into the element's frame, where the rect is axis-aligned, so rotation needs
// no special case.
bool RectTransform::ContainsScreenPoint(Vec2 pixels) const { return LocalRect().Contains(ScreenToLocal(pixels)); }

Canvas* RectTransform::GetCanvas() const { return Canvas::RootOf(GetGameObject()); }

RectTransform& EnsureRectTransform(GameObject& object) {
  if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

// The new element starts with both anchors at the parent's centre and a size delta of 100 x 100.
GameObject& CreateUiObject(GameObject& parent, std::string name) {
  GameObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
  object.AddComponent<RectTransform>();
  return object;
}

Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
  GameObject& object = scene.CreateObject(std::move(name));
  object.AddComponent<RectTransform>();
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  return canvas;
}

}  // namespace inkleap
