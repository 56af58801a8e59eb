#pragma once
// Draws a polyline through its positions — the player's ink strokes, hint lines and previews —
// with round caps and joins, a width running from startWidth to endWidth and a colour from
// startColor to endColor along its length, optionally closed into a loop and optionally dashed
// through its material. Positions are world points, or points local to the transform.
// A see-through line of one width is filled as a single outline (so its joins do not darken where
// pieces would overlap), made when its positions change and kept; it takes the colour halfway along.

#include <span>
#include <vector>

#include "platform/geometry/Triangulate.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/StrokeStrip_internal.h"
#include "platform/graphics/Renderer.h"

namespace inkleap {

class LineRenderer : public Renderer {
 public:
  // Positions are world points (true) or local to the object's transform (false).
  bool useWorldSpace = true;
  // Joins the last position back to the first.
  bool loop = false;
  // Widths at the first and last position, world units.
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  // Colours at the first and last position (multiplied by the material's colour and `color`).
  Color startColor = Color::White();
  Color endColor = Color::White();
  // Colour and dash pattern of the line.
  Material material;

  // Number of positions; growing adds points at the origin, shrinking drops the last ones.
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);
  // Position `index` (0 .. PositionCount() - 1).
  void SetPosition(int index, Vec2 position);
  Vec2 GetPosition(int index) const;
  // Replaces every position (the count becomes the span's size).
  void SetPositions(std::span<const Vec2> positions);
  // Appends one position.
  void AddPosition(Vec2 position);
  std::span<const Vec2> Positions() const { return positions_; }
  // Sets both widths, world units.
  void SetWidth(float width) { startWidth = endWidth = width; }
  // Sets both colours.
  void SetColor(Color c) { startColor = endColor = c; }

  bool HasContent() const override { return !positions_.empty(); }
  Rect WorldBounds() const override;
  void Draw(RenderContext& context) override;

 private:
  // Draws the screen points in screen_ with per-segment widths (when the ends differ visibly).
  void DrawTapered(RenderContext& context, float startPixels, float endPixels, Color start, Color end);
  void DrawDashed(RenderContext& context, float widthPixels, float unitPixels, Color start, Color end);
  // Fills the kept band outline of a see-through line; false when it has none (it crosses itself).
  bool DrawBand(RenderContext& context, const Mat23& toScreen, float spaceWidth, float unitPixels, Color color);

  std::vector<Vec2> positions_;
  // Bounds of the positions in their own space, recomputed when they change.
  mutable Rect localBounds_{};
  mutable bool boundsDirty_ = true;
  // The band outline of a see-through line in the positions' space, and its triangles.
  std::vector<Vec2> band_;
  std::vector<TriangleIndices> bandTriangles_;
  bool bandDirty_ = true;
  float bandWidth_ = 0.0f;
  int bandSegments_ = 0;
  // Scratch of the draw, kept between frames.
  std::vector<Vec2> screen_;
  std::vector<Vec2> dash_;
  std::vector<float> lengths_;
  std::vector<Vec2> normals_;
  StrokeStripScratch strip_;
};

}  // namespace inkleap
