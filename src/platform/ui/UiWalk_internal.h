#pragma once
// The walk over a canvas' tree in draw order (parents before children, siblings in order), with
// what each element inherits from above: its placement, the group alpha, interactability, whether
// it can be hit, its clip rectangle and the visual press scale of buttons. The draw pass, the
// raycast and the driver all walk the same way.

#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiPlacement_internal.h"

namespace inkleap {

class Scene;

// One element as the walk sees it.
struct UiNode {
  GameObject* object = nullptr;
  UiPlacement placement;         // layout: the rect and its frame -> canvas units
  Mat23 toScreen;                // layout frame -> pixels (hit-testing, the driver)
  Mat23 drawToScreen;            // the same with the press scale of buttons on the way (drawing)
  float alpha = 1.0f;            // product of the CanvasGroup alphas above and here
  bool interactable = true;      // no CanvasGroup above or here forbids interaction
  bool blocksRaycasts = true;    // no CanvasGroup above or here lets the pointer through
  std::optional<Rect> clip;      // pixels this element is clipped to (RectMasks above)
  float unitsToPixels = 1.0f;    // pixels per unit of the element's frame (text sharpness)
};

// The running root canvases in draw order: ascending sorting order, scene order among equals.
std::vector<Canvas*> RootCanvases(const Scene& scene);
// The same into `canvases`, whose memory the caller reuses (a frame then allocates nothing),
// from the scene's canvases as `all` keeps them (found again only after the scene changed).
void RootCanvases(const Scene& scene, FoundComponents<Canvas>& all, std::vector<Canvas*>& canvases);

// The intersection of two optional clips (nothing: unclipped).
std::optional<Rect> IntersectClip(const std::optional<Rect>& a, const Rect& b);

// Axis-aligned pixel bounds of a node's rect.
Rect ScreenBounds(const Rect& rect, const Mat23& toScreen);

// Whether a screen point hits the node's rect (inside its clip, rect not collapsed).
bool NodeContains(const UiNode& node, Vec2 pixels);

namespace ui_walk_detail {

template <class Visit>
void WalkChildren(const UiNode& parent, const Mat23& canvasToScreen, const Mat23& parentVisual, Visit& visit);

template <class Visit>
void WalkNode(UiNode& node, const Mat23& canvasToScreen, const Mat23& visualToCanvas, Visit& visit) {
  node.drawToScreen = canvasToScreen * visualToCanvas;
  if (!visit(static_cast<const UiNode&>(node))) return;
  WalkChildren(node, canvasToScreen, visualToCanvas, visit);
}

template <class Visit>
void WalkChildren(const UiNode& parent, const Mat23& canvasToScreen, const Mat23& parentVisual, Visit& visit) {
  GameObject& object = *parent.object;
  std::optional<Rect> childClip = parent.clip;
  if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) {
    childClip = IntersectClip(childClip, ScreenBounds(parent.placement.rect, parent.toScreen));
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject& child = *object.Child(i);
    if (!child.ActiveInHierarchy()) continue;
    UiNode node;
    node.object = &child;
    node.clip = childClip;
    node.alpha = parent.alpha;
    node.interactable = parent.interactable;
    node.blocksRaycasts = parent.blocksRaycasts;
    const RectTransform* rt = nullptr;
    float pressScale = 1.0f;
    for (const auto& component : child.Components()) {
      Component* c = component.get();
      if (!rt) {
        if (auto* r = dynamic_cast<const RectTransform*>(c)) {
          rt = r;
          continue;
        }
      }
      if (!c->IsActiveAndEnabled()) continue;
      if (auto* group = dynamic_cast<const CanvasGroup*>(c)) {
        node.alpha *= group->Alpha();
        node.interactable = node.interactable && group->Interactable();
        node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts();
      } else if (auto* selectable = dynamic_cast<const Selectable*>(c)) {
        pressScale *= selectable->VisualScale();
      }
    }
    node.placement = ChildPlacement(parent.placement, rt);
    node.toScreen = canvasToScreen * node.placement.toCanvas;
    Mat23 local = rt ? rt->ToParentIn(parent.placement.rect) : Mat23::Identity();
    if (pressScale != 1.0f) {
      // Pressed buttons shrink about their centre, not their pivot.
      const Vec2 centre = node.placement.rect.Center();
      local = local * Mat23::Translation(centre) * Mat23::Scale({pressScale, pressScale}) * Mat23::Translation(-centre);
    }
    const Mat23 visual = rt ? parentVisual * local : parentVisual;
    node.unitsToPixels = std::sqrt(std::fabs((canvasToScreen * visual).Determinant()));
    WalkNode(node, canvasToScreen, visual, visit);
  }
}

}  // namespace ui_walk_detail

// Visits every active element of a root canvas in draw order, the canvas itself first;
// `visit(const UiNode&)` returns false to skip the element's children.
template <class Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit) {
  UiNode root;
  root.object = &canvas.GetGameObject();
  root.placement = CanvasPlacement(canvas);
  const Mat23 canvasToScreen = canvas.CanvasToScreenMatrix();
  root.toScreen = canvasToScreen * root.placement.toCanvas;
  root.unitsToPixels = canvas.ScaleFactor();
  if (const CanvasGroup* group = root.object->GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
    root.alpha = group->Alpha();
    root.interactable = group->Interactable();
    root.blocksRaycasts = group->BlocksRaycasts();
  }
  ui_walk_detail::WalkNode(root, canvasToScreen, root.placement.toCanvas, visit);
}

}  // namespace inkleap
