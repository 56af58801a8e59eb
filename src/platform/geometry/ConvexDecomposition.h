#pragma once
// Splits polygons into convex pieces that Box2D accepts as polygon shapes.

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"

namespace inkleap {

// Box2D's limit on the vertices of one polygon shape (b2_maxPolygonVertices).
inline constexpr int MAX_PIECE_VERTICES = 8;
// Box2D's linear slop (metres): vertices of one piece are at least this far apart.
inline constexpr float PIECE_MIN_VERTEX_DISTANCE = 0.005f;
// Pieces with less area (square metres) are slivers and are left out.
inline constexpr float PIECE_MIN_AREA = 1e-6f;

// Convex polygons, each counter-clockwise (y up).
using ConvexPieces = std::vector<std::vector<Vec2>>;

// Decomposes a simple polygon (concave allowed, either winding; metres) into convex pieces of at most
// MAX_PIECE_VERTICES vertices that together cover it: ear-clip triangles merged across shared
// diagonals while the union stays convex (Hertel-Mehlhorn). Points closer than
// PIECE_MIN_VERTEX_DISTANCE are merged first. A self-intersecting or arealess polygon gives an error.
Result<ConvexPieces> DecomposeConvex(std::span<const Vec2> polygon);

// Splits a convex polygon into a fan of pieces of at most `maxVertices` (>= 3) vertices around its
// first point, keeping its winding; a polygon already small enough comes back whole.
ConvexPieces SplitConvexPolygon(std::span<const Vec2> convex, int maxVertices = MAX_PIECE_VERTICES);

}  // namespace inkleap
