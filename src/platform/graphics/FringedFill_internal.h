#pragma once
// Fills a polygon whose triangulation is already known (meshes triangulate once, not every frame),
// with the same one-pixel anti-aliasing fringe the tessellator gives its fills.

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/geometry/Triangulate.h"
#include "platform/render/DrawList.h"

namespace inkleap {

// `screen` are the outline's points in target pixels (no consecutive duplicates), `triangles` index
// them. `normals` is scratch memory.
void FillTriangulated(DrawList& list, std::span<const Vec2> screen, std::span<const TriangleIndices> triangles,
                      Color color, std::vector<Vec2>& normals);

// Triangles of a star's outline of `tips` points (2..MAX_STAR_TIPS), its points alternating outer
// and inner, outer first: one triangle per tip and a fan over the inner points. Made once per count.
inline constexpr int MAX_STAR_TIPS = 32;
std::span<const TriangleIndices> StarTriangles(int tips);

}  // namespace inkleap
