#pragma once
// Where a UI element sits in its parent's rectangle: anchors (fractions of the parent's rect),
// pivot (fraction of its own rect), anchored position (pivot offset from the anchor point) and size
// delta (size beyond the anchors' span), all in reference units with y up. Scale and rotation come
// from the object's Transform, whose local position *is* the anchored position — so a routine that
// slides a panel by its local position moves it in the layout. Every UI object has one.
//
//   anchors (0,0)-(1,1), size delta (0,0): fills the parent
//   anchors (1,1)-(1,1), pivot (1,1), position (-10,-10): a fixed-size box 10 units in from the top right

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace inkleap {

class Canvas;
class GameObject;
class Scene;

class RectTransform : public Component {
 public:
  // Corners of the anchor box, as fractions of the parent's rect (0,0 bottom-left; 1,1 top-right).
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 anchor) { anchorMin_ = anchor; }
  void SetAnchorMax(Vec2 anchor) { anchorMax_ = anchor; }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  // Fraction of its own rect that the position, rotation and scale refer to.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  // Size beyond the anchors' span, units (the full size when both anchors coincide).
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 units) { sizeDelta_ = units; }
  // The pivot's offset from the anchor point, units (the Transform's local position).
  Vec2 AnchoredPosition() const { return GetTransform().LocalPosition(); }
  void SetAnchoredPosition(Vec2 units) { GetTransform().SetLocalPosition(units); }

  // The rect's bottom-left corner from the anchorMin point and its top-right corner from the
  // anchorMax point, units: the insets of a stretched element.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
  // Anchors at (0,0)-(1,1) with the edges `inset` units inside the parent.
  void Stretch(float inset = 0.0f);
  // Gives the rect this size in the current parent, whatever the anchors.
  void SetSize(Vec2 units);

  // The rect in its own frame: units, origin at the pivot, y up (before scale and rotation).
  Rect LocalRect() const;
  // The rect's size, units.
  Vec2 Size() const { return LocalRect().Size(); }
  // Own frame -> canvas units, and -> screen pixels (scale and rotation of every level included).
  Mat23 LocalToCanvas() const;
  Mat23 LocalToScreen() const;
  // A screen point in this element's own frame.
  Vec2 ScreenToLocal(Vec2 pixels) const { return LocalToScreen().Inverse().TransformPoint(pixels); }
  // Corners in canvas units: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> WorldCorners() const;
  // The same corners in screen pixels.
  std::array<Vec2, 4> ScreenCorners() const;
  // Axis-aligned bounds of the corners: canvas units, and screen pixels.
  Rect CanvasRect() const;
  Rect ScreenRect() const;
  // Where the pivot is, in canvas units; setting it moves the anchored position to put it there
  // (an effect flying from one part of the UI to another).
  Vec2 CanvasPosition() const { return LocalToCanvas().Translation(); }
  void SetCanvasPosition(Vec2 units);
  // The rect's centre: canvas units, and screen pixels.
  Vec2 CanvasCenter() const;
  Vec2 ScreenCenter() const;
  // Whether a screen point lies inside the (possibly rotated) rect.
  bool ContainsScreenPoint(Vec2 pixels) const;
  // The root canvas this element belongs to, or null.
  Canvas* GetCanvas() const;

  // Layout step: the rect inside a parent rect (both in their own frames).
  Rect LocalRectIn(const Rect& parentRect) const;
  // Layout step: own frame -> parent frame inside a parent rect.
  Mat23 ToParentIn(const Rect& parentRect) const;

 private:
  // Where the pivot sits in the parent's frame (before this element's scale and rotation).
  Vec2 PivotPointIn(const Rect& parentRect) const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
};

// The object's RectTransform, added when it has none.
RectTransform& EnsureRectTransform(GameObject& object);
// A new UI object with a RectTransform under `parent`.
GameObject& CreateUiObject(GameObject& parent, std::string name);
// A new root object with a Canvas (and its RectTransform).
Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);

}  // namespace inkleap
