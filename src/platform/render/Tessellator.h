#pragma once
// Turns shapes, strokes and images into triangles of a DrawList, in target pixels (y down).
// Edges are anti-aliased by feathering: every outline gets a one-pixel alpha fringe, opaque half a
// pixel inside the outline and clear half a pixel outside, so the covered area equals the shape's
// and edges look smooth on any backend without multisampling. Shapes keep the list's clip rectangle.
// The tessellator keeps its scratch memory between calls, so a frame allocates nothing once warm.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace inkleap {

// How an image's fill amount hides part of it (progress bars, radial timers).
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A partial image: the visible fraction and where it grows from.
struct ImageFill {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1.0f;  // visible fraction, 0..1
  // Horizontal: 0 grows from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  // Radial360: the start direction, 0 bottom, 1 right, 2 top, 3 left.
  int origin = 0;
  bool clockwise = true;  // radial fills only, as seen on screen
};

class Tessellator {
 public:
  // Arc tolerance: the largest gap, in pixels, between a true circle and its polygon.
  static constexpr float ARC_TOLERANCE = 0.2f;
  // Width of the anti-aliasing fringe, in pixels.
  static constexpr float FRINGE = 1.0f;

  explicit Tessellator(DrawList& list) : list_(&list) {}

  // Draws into another list (the scratch memory stays).
  void SetList(DrawList& list) { list_ = &list; }
  DrawList& List() { return *list_; }

  // Fills a convex polygon given in either winding; fewer than 3 distinct points draw nothing.
  void FillConvex(std::span<const Vec2> points, Color color);
  // Fills a simple polygon (concave allowed, either winding) by triangulation; the fringe runs along
  // the whole outline.
  void FillPolygon(std::span<const Vec2> points, Color color);
  // Fills a circle; radius in pixels.
  void FillCircle(Vec2 center, float radius, Color color);
  // Fills an axis-aligned rectangle.
  void FillRect(const Rect& rect, Color color);
  // Fills a rectangle with round corners; the radius is clamped to half the shorter side.
  void FillRoundedRect(const Rect& rect, float radius, Color color);

  // Strokes a polyline `width` pixels wide with round caps and round joins, its colour running from
  // `startColor` at the first point to `endColor` at the last along the length. A closed line also
  // joins the last point to the first (and has no caps). Opaque strokes show no seams: the pieces
  // overlap only where the stroke covers itself fully.
  void StrokePolyline(std::span<const Vec2> points, float width, Color startColor, Color endColor, bool closed);

  // Draws the `uv` part (0..1) of a texture into `dest`, tinted.
  void Image(TextureId texture, const Rect& dest, const Rect& uv, Color tint);
  // Draws a texture onto any quad (a rotated sprite); corners in the image's order: top-left,
  // top-right, bottom-right, bottom-left.
  void ImageQuad(TextureId texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color tint);
  // Draws the part of an image its fill leaves visible. NO_TEXTURE draws a flat tinted rectangle.
  void ImageFilled(TextureId texture, const Rect& dest, const Rect& uv, Color tint, const ImageFill& fill);

  // Number of segments a full circle of this radius gets (pixels).
  static int CircleSegments(float radius);

 private:
  // Copies `points` into outline_ without consecutive duplicates (the closing one included).
  void CleanOutline(std::span<const Vec2> points);
  // Adds the fringed outline of outline_: inner vertices (opaque) and outer ones (clear), and the
  // fringe triangles; returns the index of the first inner vertex (inner i = base + 2 i).
  uint32_t AddFringedOutline(Color color);
  // Triangles filling a convex ring of `count` vertices of the list, the i-th at base + stride i,
  // wound like the ring (counter-clockwise when `ccw`).
  void AddConvexInterior(uint32_t base, uint32_t stride, uint32_t count, bool ccw);
  // A pie slice of a stroke: a fan around `center` from direction `from` (unit) turning `sweep`
  // radians, with its rim fringed.
  void AddStrokeArc(Vec2 center, Vec2 from, float sweep, float core, float outer, Color color);
  // A stroke's cross-section at `center`: four vertices from `center + offset * outer` (clear)
  // through the core to `center - offset * outer`; returns the first one's index.
  uint32_t AddStrokeSection(Vec2 center, Vec2 offset, float core, float outer, Color color);
  // The piece of stroke between two sections: a core band and a fringe on each side.
  void AddStrokeBand(uint32_t from, uint32_t to, bool hasCore);
  // A textured or flat convex fan of `count` corners of corners_ with texture coordinates uvs_.
  void AddTexturedFan(TextureId texture, Color tint);
  // Selects the texture for the following triangles, keeping the current clip.
  void UseTexture(TextureId texture);

  DrawList* list_;
  std::vector<Vec2> outline_;
  std::vector<Vec2> normals_;
  std::vector<Vec2> corners_;
  std::vector<Vec2> uvs_;
  std::vector<float> lengths_;
};

}  // namespace inkleap
