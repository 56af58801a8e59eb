/*
 * Walks the active children in order with a cursor that starts after the padding, pins each to the
 * element's top or left edge at that distance, and optionally sizes the element to the total. It
 * overwrites the children's anchors, pivots and positions.
 */
#include "platform/ui/StackLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace inkleap {

void StackLayout::Rebuild() {
  GameObject& object = GetGameObject();
  const bool vertical = axis_ == StackAxis::Vertical;
  float cursor = padding_;
  bool any = false;
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject& child = *object.Child(i);
    RectTransform* rt = child.ActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
    if (!rt) continue;
    if (any) cursor += spacing_;
    any = true;
    Vec2 size = rt->SizeDelta();
    if (vertical) {
      rt->SetAnchors({stretchChildren_ ? 0.0f : 0.5f, 1.0f}, {stretchChildren_ ? 1.0f : 0.5f, 1.0f});
      rt->SetPivot({0.5f, 1.0f});
      // Anchors span the width here, so this leaves one padding on either side.
      if (stretchChildren_) rt->SetSizeDelta({-2.0f * padding_, size.y});
      rt->SetAnchoredPosition({0.0f, -cursor});
      cursor += size.y;
    } else {
      rt->SetAnchors({0.0f, stretchChildren_ ? 0.0f : 0.5f}, {0.0f, stretchChildren_ ? 1.0f : 0.5f});
      rt->SetPivot({0.0f, 0.5f});
      if (stretchChildren_) rt->SetSizeDelta({size.x, -2.0f * padding_});
      rt->SetAnchoredPosition({cursor, 0.0f});
      cursor += size.x;
    }
  }
  if (!fitContent_) return;
  RectTransform& self = EnsureRectTransform(object);
  // Two 40-unit children with padding 10 and spacing 5 give 10 + 40 + 5 + 40 + 10 = 105.
  const float total = cursor + padding_;
  const Vec2 delta = self.SizeDelta();
  self.SetSizeDelta(vertical ? Vec2{delta.x, total} : Vec2{total, delta.y});
}

}  // namespace inkleap
