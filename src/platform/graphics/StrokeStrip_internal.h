#pragma once
// A short, gently bending stroke (a dash of a see-through line) as one fringed outline, so it has no
// overlapping pieces that would show darker. Built in scratch memory: nothing is allocated once warm.

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/geometry/Triangulate.h"
#include "platform/render/DrawList.h"

namespace inkleap {

// Scratch memory of FillStrokeStrip.
struct StrokeStripScratch {
  std::vector<Vec2> left, right, outline, normals;
  std::vector<TriangleIndices> triangles;
};

// Fills the stroke `width` pixels wide along `points` (target pixels) with round caps. Returns false,
// drawing nothing, when a bend is too sharp for mitred sides (the caller strokes it another way).
bool FillStrokeStrip(DrawList& list, std::span<const Vec2> points, float width, Color color,
                     StrokeStripScratch& scratch);

}  // namespace inkleap
