#pragma once
// Where the blocks of a drop-mass level must go. The collector lies under the screen, so the
// level shows, along the bottom of the field, a row of arrows in the colour to drop over every
// opening that leads down into it (a ray down from there meets the collector before any ground).
// The arrows breathe gently; they belong to the attempt's content.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace inkleap {

class SpriteRenderer;

class DropMarker : public Component {
 public:
  // The row's height (world units, above the HUD's bottom bar), the spacing of the probes along
  // it and the field's half width they cover.
  static constexpr float ROW_Y = -2.9f;
  static constexpr float PROBE_STEP = 0.35f;
  static constexpr float HALF_WIDTH = 2.6f;
  // How far down a probe looks for the collector.
  static constexpr float PROBE_DEPTH = 8.0f;

  // The arrows' colour.
  Color color = Color::White();
  // The arrows placed (world x of each).
  std::vector<float> arrowsAt;

 protected:
  // The probes wait for the first physics step: until then moved colliders (the collector placed
  // for this level) are not where their objects are.
  void FixedUpdate() override;
  void Update() override;

 private:
  void Build();
  bool built_ = false;
  int steps_ = 0;
  std::vector<Handle<SpriteRenderer>> arrows_;
  float clock_ = 0.0f;
};

// Adds the marker under `content` (the attempt's level content), in `color`.
DropMarker& AddDropMarker(GameObject& content, Color color);

}  // namespace inkleap
