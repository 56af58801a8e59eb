#pragma once
// A rectangle of the level where the player may draw: strokes started here stay inside it, take
// its colour class and fall in its direction. Its object carries the tag "Inkleap", a trigger on
// the draw-area layer and, as its first four children, the bound markers (child 0's x is the left
// edge, child 1's x the right, child 2's y the top, child 3's y the bottom).
//
// Its look: a pale fill in the class colour, a thin border, the class glyph tiled faintly, and
// its pull at a glance — arrows pointing the way strokes fall, or hatching for a Static area,
// whose strokes stay where they are drawn.

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class GameObject;
class LineRenderer;
class MeshRenderer;
class SpriteRenderer;
struct DrawAreaDef;

// The pull (units/s²) on strokes drawn in an area of `type`; none for Static, whose strokes stay.
std::optional<Vec2> StrokePull(AreaType type);
// The way that pull points, degrees counter-clockwise from +x; none for Static.
std::optional<float> StrokePullDegrees(AreaType type);

// See the top of this file.
class DrawArea : public Component {
 public:
  // The pull of strokes drawn here, or Static.
  AreaType typeArea = AreaType::Down;
  // The colour class of strokes drawn here; None is the level's theme colour.
  BlockType colorArea = BlockType::None;
  // The area's fill; its colour is the area colour.
  SpriteRenderer* childSprite = nullptr;
  // A second sprite coloured like childSprite, when the area has one.
  SpriteRenderer* flySprite = nullptr;

  // Builds a draw area under `parent` from its level-file definition.
  static DrawArea& Create(GameObject& parent, const DrawAreaDef& def);

  // Colours the area (fill, border, glyphs, arrows or hatching) in the colour of class `color`.
  void SetColor(BlockType color);
  // The area's colour.
  Color GetColorType() const;

 protected:
  void Start() override;

 private:
  friend struct DrawAreaLook;

  // The parts of the look that take the area colour.
  LineRenderer* border_ = nullptr;
  std::vector<SpriteRenderer*> glyphs_;
  std::vector<MeshRenderer*> arrows_;
  std::vector<LineRenderer*> hatching_;
};

}  // namespace inkleap
