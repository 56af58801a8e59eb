/*
 * Paints canvases into the context's draw list, in the order the sorted roots and the tree walk
 * deliver them. A graphic draws as soon as its node is visited, so walk order is paint order. Two
 * things carry over from node to node: the tints collected from controls and the list's current
 * clip.
 */
#include "platform/ui/UiRenderer.h"

#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/graphics/RenderContext.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiWalk_internal.h"

namespace inkleap {

void DrawCanvas(Canvas& canvas, RenderContext& context) {
  UiDrawBuffers buffers;
  DrawCanvas(canvas, context, buffers);
}

void DrawCanvas(Canvas& canvas, RenderContext& context, UiDrawBuffers& buffers) {
  DrawList& list = context.list;
  const std::optional<Rect> outerClip = list.CurrentClip();
  // Controls tint their target graphic, which may sit on a child object.
  std::vector<std::pair<const Graphic*, Color>>& tints = buffers.tints;
  // Drops the previous canvas' graphic pointers but keeps the vector's memory.
  tints.clear();
  WalkCanvas(canvas, [&](const UiNode& node) {
    if (node.alpha <= 0.0f) return false;
    if (node.clip && (node.clip->width <= 0.0f || node.clip->height <= 0.0f)) return false;
    // A uniform scale of 0.0001 pixels per unit has determinant 1e-8; anything smaller is dropped
    // with its children.
    if (std::fabs(node.drawToScreen.Determinant()) < 1e-8f) return false;
    const std::optional<Rect> clip = outerClip ? (node.clip ? IntersectClip(outerClip, *node.clip) : outerClip) : node.clip;
    for (const auto& component : node.object->Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (const auto* control = dynamic_cast<const Selectable*>(component.get())) {
        if (const Graphic* target = control->TargetGraphic()) tints.emplace_back(target, control->CurrentTint());
        continue;
      }
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic) continue;
      UiDrawArgs args;
      args.rect = node.placement.rect;
      args.toScreen = node.drawToScreen;
      args.alpha = node.alpha;
      args.unitsToPixels = node.unitsToPixels;
      // There is no early exit, so when two controls target one graphic the tint collected last
      // wins.
      for (const auto& [target, tint] : tints) {
        if (target == graphic) args.tint = tint;
      }
      if (list.CurrentClip() != clip) list.SetState(list.CurrentTexture(), clip);
      list.BeginItem();
      graphic->Draw(context, args);
    }
    return true;
  });
  // The next canvas takes its outer clip from the list, so a mask's clip left set would cut that
  // canvas too.
  if (list.CurrentClip() != outerClip) list.SetState(list.CurrentTexture(), outerClip);
}

void DrawCanvases(const Scene& scene, RenderContext& context) {
  UiDrawBuffers buffers;
  DrawCanvases(scene, context, buffers);
}

void DrawCanvases(const Scene& scene, RenderContext& context, UiDrawBuffers& buffers) {
  RootCanvases(scene, buffers.allCanvases, buffers.canvases);
  for (Canvas* canvas : buffers.canvases) DrawCanvas(*canvas, context, buffers);
}

}  // namespace inkleap
