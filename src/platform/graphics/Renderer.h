#pragma once
// The base of every world render component: where it sorts (a named sorting layer, then an order
// within it), a colour tint, its world bounds for culling, and how it draws. Renderers draw from
// their object's world transform, so what is seen is where the object is. A renderer joins its
// scene's RendererRegistry when it first wakes and leaves it when destroyed; the component's own
// enabled flag and its object's activity decide whether it draws.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

struct RenderContext;
class RendererRegistry;

class Renderer : public Component {
 public:
  ~Renderer() override;

  // Name of the sorting layer (see SortingLayers); layers draw back to front in table order.
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  // Position of the sorting layer in the current table.
  int SortingLayerIndex() const;
  // Order within the layer: higher draws later (on top).
  int sortingOrder = 0;
  // Multiplies every colour the renderer draws.
  Color color = Color::White();

  // Axis-aligned world rectangle holding everything it draws this frame (for culling).
  virtual Rect WorldBounds() const = 0;
  // Appends its geometry to the context's draw list.
  virtual void Draw(RenderContext& context) = 0;
  // Whether it has anything to draw at all (cheap; checked before culling).
  virtual bool HasContent() const { return true; }

 protected:
  // Joins the scene's registry; derived classes that override Awake call this first.
  void Awake() override;

 private:
  std::string sortingLayerName_ = "Default";
  mutable int layerIndex_ = 0;
  mutable uint32_t layerVersion_ = 0;
  RendererRegistry* registry_ = nullptr;
};

// Bounds of a local rectangle after a transform, in world units.
Rect TransformBounds(const Mat23& localToWorld, const Rect& local);
// `bounds` grown by `margin` on every side.
Rect InflateBounds(const Rect& bounds, float margin);
// Whether two rectangles share any point.
bool BoundsOverlap(const Rect& a, const Rect& b);

}  // namespace inkleap
