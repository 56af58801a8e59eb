#pragma once
// Builds the look of a draw area as children after its four bound markers: the fill, the border,
// the tiled class glyphs and the sign of its pull (arrows, or hatching for a Static area).

#include <string>

#include "platform/core/Math.h"

namespace inkleap {

class DrawArea;

struct DrawAreaLook {
  // Grid spacing of the glyphs and arrows, world units.
  static constexpr float CELL = 0.9f;
  // Opacities of the parts over the area colour.
  static constexpr float FILL_ALPHA = 0.10f;
  static constexpr float STATIC_FILL_ALPHA = 0.18f;
  static constexpr float BORDER_ALPHA = 0.85f;
  static constexpr float GLYPH_ALPHA = 0.22f;
  static constexpr float ARROW_ALPHA = 0.38f;
  static constexpr float HATCH_ALPHA = 0.3f;
  // Sizes, world units.
  static constexpr float BORDER_WIDTH = 0.04f;
  static constexpr float GLYPH_SIZE = 0.25f;
  static constexpr float ARROW_LENGTH = 0.5f;
  static constexpr float HATCH_SPACING = 0.3f;
  static constexpr float HATCH_WIDTH = 0.035f;

  // Adds the look of `area` (its typeArea already set), a rectangle of `size` centred on its object.
  static void Build(DrawArea& area, Vec2 size);
  // Tints every part in `color`, with `glyph` (icon name; empty hides the glyphs).
  static void Tint(DrawArea& area, Color color, const std::string& glyph);
};

}  // namespace inkleap
