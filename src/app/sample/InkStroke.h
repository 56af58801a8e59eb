#pragma once
// The look of one ink stroke: a line through its points, 0.15 world units wide with round ends,
// in the ink colour inside a rim of its shade, with the class glyph stamped along its centre line.
// Points are local to the stroke's object (a stroke is made at the world origin, so they start out
// as world points and ride along when the stroke becomes a falling body).

#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class LineRenderer;

class InkStroke : public Component {
 public:
  // Full width of a stroke, world units (also its collider's band).
  static constexpr float WIDTH = 0.15f;
  // Glyph stamps: the first this far along the line, then one every GLYPH_SPACING (world units),
  // each GLYPH_SCALE times the width across.
  static constexpr float GLYPH_START = 0.3f;
  static constexpr float GLYPH_SPACING = 0.75f;
  static constexpr float GLYPH_SCALE = 0.7f;
  // Where strokes sort.
  static constexpr const char* SORTING_LAYER = "Strokes";

  // The ink colour and class glyph (icon name; empty: none). Call before adding points.
  void SetLook(Color ink, std::string glyph);
  // Appends a point (local units).
  void AddPoint(Vec2 point);
  // Appends points in order.
  void AddPoints(std::span<const Vec2> points);
  const std::vector<Vec2>& Points() const { return points_; }
  // Length of the line, world units.
  float Length() const { return length_; }
  Color Ink() const { return ink_; }

 private:
  void EnsureLines();
  // Stamps the glyphs that fall on the last segment.
  void StampAlong(Vec2 from, Vec2 to);

  std::vector<Vec2> points_;
  float length_ = 0.0f;
  float nextGlyphAt_ = GLYPH_START;
  Color ink_ = Color::Black();
  std::string glyph_;
  LineRenderer* rim_ = nullptr;
  LineRenderer* fill_ = nullptr;
};

}  // namespace inkleap
