/*
 * Reports the UI as a viewer would find it: it walks the root canvases, drops what is transparent,
 * collapsed, clipped away or off screen, and reads texts and controls from the rest. Tap targets
 * are then checked with the hit test that pointer input uses, so a covered control is still found
 * but marked unreachable.
 */
#include "platform/ui/UiDriver.h"

#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiWalk_internal.h"

namespace inkleap {

namespace {

// The part of a node a player can see, in pixels; nothing when none of it is visible.
std::optional<Rect> VisiblePart(const UiNode& node, Vec2 screen) {
  // A determinant near 0 means the element is squashed to almost no area: a uniform scale of
  // 0.0005 gives 0.00000025 and counts as collapsed.
  if (node.alpha <= 0.0f || std::fabs(node.toScreen.Determinant()) < 1e-6f) return std::nullopt;
  const Rect bounds = ScreenBounds(node.placement.rect, node.toScreen);
  std::optional<Rect> visible = IntersectClip(node.clip, bounds);
  visible = IntersectClip(visible, Rect{0, 0, screen.x, screen.y});
  if (visible->width <= 0.0f || visible->height <= 0.0f) return std::nullopt;
  return visible;
}

// Visits every shown element of every canvas with its visible part.
template <class Visit>
void ForEachShown(const Scene& scene, Visit&& visit) {
  for (Canvas* canvas : RootCanvases(scene)) {
    const Vec2 screen = canvas->ScreenSize();
    WalkCanvas(*canvas, [&](const UiNode& node) {
      // Returning false skips the whole subtree. A node that is merely off screen goes unreported
      // but is still descended into, since its children may lie inside the screen.
      if (node.alpha <= 0.0f) return false;
      if (const std::optional<Rect> visible = VisiblePart(node, screen)) visit(node, *visible);
      return true;
    });
  }
}

}  // namespace

std::string ControlLabel(const Selectable& control) {
  for (const Text* text : control.GetGameObject().GetComponentsInChildren<Text>()) {
    // Disabled texts and those left empty once tags are removed are passed over, so an icon-only
    // button falls back to its object name.
    if (!text->IsActiveAndEnabled()) continue;
    std::string plain = text->PlainText();
    if (!plain.empty()) return plain;
  }
  return control.GetGameObject().Name();
}

std::vector<UiElementInfo> CollectUi(const Scene& scene) {
  std::vector<UiElementInfo> elements;
  ForEachShown(scene, [&](const UiNode& node, const Rect&) {
    for (const auto& component : node.object->Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (const auto* text = dynamic_cast<const Text*>(component.get())) {
        // The walk tested only the node's alpha; the text has its own.
        if (text->Alpha() <= 0.0f) continue;
        std::string plain = text->PlainText();
        if (!plain.empty()) elements.push_back({node.object->Path(), std::move(plain), false, false});
      } else if (const auto* control = dynamic_cast<const Selectable*>(component.get())) {
        // A button with a shown text yields two entries, this one and the text's own.
        elements.push_back({node.object->Path(), ControlLabel(*control), true, control->IsInteractableInHierarchy()});
      }
    }
  });
  return elements;
}

std::optional<UiTapTarget> FindTapTarget(const Scene& scene, std::string_view label) {
  std::optional<UiTapTarget> first;
  std::optional<UiTapTarget> reachable;
  ForEachShown(scene, [&](const UiNode& node, const Rect& visible) {
    // The walk goes on after a match, so later nodes are ignored here.
    if (reachable) return;
    for (const auto& component : node.object->Components()) {
      auto* control = dynamic_cast<Selectable*>(component.get());
      if (!control || !control->IsInteractableInHierarchy()) continue;
      if (node.object->Name() != label && ControlLabel(*control) != label) continue;
      // Aims at the visible part: a button spanning y 900 to 1000 on a screen 960 high is tapped
      // at y 930.
      UiTapTarget target{control, node.object->Path(), visible.Center(), false};
      target.reachable = ControlAt(scene, target.screenPosition) == control;
      if (target.reachable) {
        reachable = target;
        return;
      }
      // The first covered match is kept as a fallback while the search for a reachable one
      // continues.
      if (!first) first = target;
    }
  });
  return reachable ? reachable : first;
}

}  // namespace inkleap
