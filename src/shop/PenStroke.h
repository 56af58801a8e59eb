#pragma once
// The look a pen gives one stroke: its layers (ShopCatalogue's StrokeLayer) drawn as lines over
// the stroke, following its points as it grows and staying on it as it falls. Added to the
// stroke's object when the stroke opens; the layers are its children, so they go with it.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "shop/ShopCatalogue.h"

namespace inkleap {

class LineRenderer;

class PenStroke : public Component {
 public:
  // Sorting order of the layers: just over the stroke, under the blocked-path preview.
  static constexpr int LAYER_ORDER_OFFSET = 1;

  // Lays `layers` over the stroke drawn by `line` (a component of this object).
  void SetUp(LineRenderer& line, std::vector<StrokeLayer> layers);
  // The layers' lines, in layer order (for tests).
  std::vector<LineRenderer*> Layers() const;

  // The points of a line `offset` world units to the left of the polyline `points` (at each
  // point, along the mean of its segments' normals).
  static std::vector<Vec2> Offset(const std::vector<Vec2>& points, float offset);

 protected:
  void LateUpdate() override;

 private:
  void Follow();

  Handle<LineRenderer> stroke_;
  std::vector<StrokeLayer> look_;
  std::vector<Handle<LineRenderer>> lines_;
  // What the layers were last laid along: the stroke's point count, colour and ends.
  int followed_ = -1;
  Color followedColor_;
  Vec2 followedFirst_, followedLast_;
};

}  // namespace inkleap
