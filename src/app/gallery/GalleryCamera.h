#pragma once
// The gallery's world pieces (palette strokes, effects, the set piece) scroll with its interface:
// the gallery's content is a column 540 reference units wide, one world unit is 100 of its units,
// and this component keeps the main camera over the part of the column the scroll view shows.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace inkleap {

class Canvas;
class RectTransform;

class GalleryCamera : public Component {
 public:
  // Reference units of the column per world unit.
  static constexpr float UNITS_PER_WORLD = 100.0f;
  // Width of the column, reference units (the canvas' reference width).
  static constexpr float COLUMN_WIDTH = 540.0f;

  // The world point of a point of the column: `units` from its top-left corner, y down.
  static Vec2 ToWorld(Vec2 units);
  // A length of the column in world units.
  static float ToWorld(float units) { return units / UNITS_PER_WORLD; }

  // The scrolling content and the canvas it is shown on.
  void Follow(RectTransform& content, Canvas& canvas);
  // Points the main camera at what the content shows now.
  void Sync();

 protected:
  void LateUpdate() override { Sync(); }

 private:
  Handle<RectTransform> content_;
  Handle<Canvas> canvas_;
};

}  // namespace inkleap
