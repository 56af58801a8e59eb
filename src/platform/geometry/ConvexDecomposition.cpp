#include "platform/geometry/ConvexDecomposition.h"

#include <cassert>
#include <cstdint>
#include <unordered_map>

#include "platform/geometry/Ring_internal.h"
#include "platform/geometry/Triangulate_internal.h"

namespace inkleap {

using geometry_detail::DVec;
using geometry_detail::Orient;

namespace {

// Points are welded a hair beyond the slop so that float rounding of the result cannot undercut it.
constexpr double WELD_DISTANCE = PIECE_MIN_VERTEX_DISTANCE * 1.001;
// Corners flatter than this (metres of height) count as straight and are dropped.
constexpr double STRAIGHT_TOLERANCE = 1e-5;

using Piece = std::vector<uint32_t>;

uint64_t EdgeKey(uint32_t from, uint32_t to) { return (uint64_t{from} << 32) | to; }

// Hertel-Mehlhorn: removes shared diagonals while the union of the two pieces stays convex and
// within the vertex limit. Pieces and the directed-edge owners are updated in place.
class PieceMerger {
 public:
  PieceMerger(const std::vector<DVec>& points, const std::vector<TriangleIndices>& triangles)
      : pts_(points), alive_(triangles.size(), true) {
    pieces_.reserve(triangles.size());
    owner_.reserve(triangles.size() * 4);
    for (const TriangleIndices& t : triangles) {
      const auto id = static_cast<uint32_t>(pieces_.size());
      pieces_.push_back({t[0], t[1], t[2]});
      for (int k = 0; k < 3; ++k) owner_[EdgeKey(t[k], t[(k + 1) % 3])] = id;
    }
  }

  std::vector<Piece> Run() {
    for (uint32_t p = 0; p < pieces_.size(); ++p) {
      size_t k = 0;
      while (alive_[p] && k < pieces_[p].size()) {
        if (TryMerge(p, k)) {
          k = 0;
        } else {
          ++k;
        }
      }
    }
    std::vector<Piece> out;
    for (uint32_t p = 0; p < pieces_.size(); ++p) {
      if (alive_[p]) out.push_back(std::move(pieces_[p]));
    }
    return out;
  }

 private:
  // A corner prev -> at -> next that may join a convex piece (straight within tolerance counts).
  bool ConvexCorner(uint32_t prev, uint32_t at, uint32_t next) const {
    return Orient(pts_[prev], pts_[at], pts_[next]) > 0.0 ||
           geometry_detail::IsThinTriangle(pts_[prev], pts_[at], pts_[next], STRAIGHT_TOLERANCE);
  }

  // Merges the piece across edge k of piece p, when allowed.
  bool TryMerge(uint32_t p, size_t k) {
    const Piece& a = pieces_[p];
    const size_t na = a.size();
    const uint32_t u = a[k], v = a[(k + 1) % na];
    const auto found = owner_.find(EdgeKey(v, u));
    if (found == owner_.end() || found->second == p || !alive_[found->second]) return false;
    const uint32_t q = found->second;
    const Piece& b = pieces_[q];
    const size_t nb = b.size();
    if (na + nb - 2 > static_cast<size_t>(MAX_PIECE_VERTICES)) return false;
    size_t j = 0;
    while (j < nb && !(b[j] == v && b[(j + 1) % nb] == u)) ++j;
    if (j == nb) return false;
    // Corners at the diagonal's ends in the union: u between a's vertex before it and b's after it.
    if (!ConvexCorner(a[(k + na - 1) % na], u, b[(j + 2) % nb])) return false;
    if (!ConvexCorner(b[(j + nb - 1) % nb], v, a[(k + 2) % na])) return false;
    Piece merged;
    merged.reserve(na + nb - 2);
    for (size_t i = 0; i < na; ++i) merged.push_back(a[(k + 1 + i) % na]);  // v ... u
    for (size_t i = 2; i < nb; ++i) merged.push_back(b[(j + i) % nb]);      // after u ... before v
    owner_.erase(EdgeKey(u, v));
    owner_.erase(EdgeKey(v, u));
    for (size_t i = 0; i < merged.size(); ++i) owner_[EdgeKey(merged[i], merged[(i + 1) % merged.size()])] = p;
    alive_[q] = false;
    pieces_[q].clear();
    pieces_[p] = std::move(merged);
    return true;
  }

  const std::vector<DVec>& pts_;
  std::vector<Piece> pieces_;
  std::vector<bool> alive_;
  std::unordered_map<uint64_t, uint32_t> owner_;
};

// Twice the area of the corner triangle that removing piece[i] would cut off.
double CornerArea(const std::vector<DVec>& pts, const Piece& piece, size_t i) {
  const size_t n = piece.size();
  return std::fabs(Orient(pts[piece[(i + n - 1) % n]], pts[piece[i]], pts[piece[(i + 1) % n]]));
}

// Drops straight corners and welds vertices closer than the slop, removing the vertex whose corner
// holds less area. Removing a vertex keeps a convex piece convex. False when nothing usable is left.
bool TidyPiece(const std::vector<DVec>& pts, Piece& piece) {
  bool changed = true;
  while (changed && piece.size() >= 3) {
    changed = false;
    const size_t n = piece.size();
    for (size_t i = 0; i < n && !changed; ++i) {
      if (geometry_detail::IsThinTriangle(pts[piece[(i + n - 1) % n]], pts[piece[i]], pts[piece[(i + 1) % n]],
                                          STRAIGHT_TOLERANCE)) {
        piece.erase(piece.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
    for (size_t i = 0; i < n && !changed; ++i) {
      for (size_t j = i + 1; j < n && !changed; ++j) {
        if (geometry_detail::Distance(pts[piece[i]], pts[piece[j]]) >= WELD_DISTANCE) continue;
        const size_t drop = CornerArea(pts, piece, i) <= CornerArea(pts, piece, j) ? i : j;
        piece.erase(piece.begin() + static_cast<std::ptrdiff_t>(drop));
        changed = true;
      }
    }
  }
  if (piece.size() < 3) return false;
  std::vector<DVec> corners;
  for (uint32_t i : piece) corners.push_back(pts[i]);
  return 0.5 * geometry_detail::TwiceSignedArea(corners) >= PIECE_MIN_AREA;
}

std::vector<Piece> FanSplit(uint32_t count, int maxVertices) {
  std::vector<Piece> out;
  if (count <= static_cast<uint32_t>(maxVertices)) {
    Piece whole;
    for (uint32_t i = 0; i < count; ++i) whole.push_back(i);
    out.push_back(std::move(whole));
    return out;
  }
  // Each piece is the first point plus a run of up to maxVertices - 1 consecutive points; runs share ends.
  for (uint32_t start = 1; start + 1 < count;) {
    const uint32_t end = std::min(start + static_cast<uint32_t>(maxVertices) - 2, count - 1);
    Piece piece{0};
    for (uint32_t i = start; i <= end; ++i) piece.push_back(i);
    out.push_back(std::move(piece));
    start = end;
  }
  return out;
}

bool RingIsConvex(const std::vector<DVec>& pts) {
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    if (Orient(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n]) <= 0.0) return false;
  }
  return true;
}

}  // namespace

Result<ConvexPieces> DecomposeConvex(std::span<const Vec2> polygon) {
  if (polygon.size() < 3) return Error{"polygon has fewer than 3 points"};
  const geometry_detail::Ring ring = geometry_detail::MakeRing(polygon, WELD_DISTANCE, STRAIGHT_TOLERANCE);
  if (ring.points.size() < 3) return Error{"polygon has no area"};
  if (!geometry_detail::IsSimpleRing(ring.points)) return Error{"polygon intersects itself"};

  std::vector<Piece> pieces;
  // A simple ring turning left at every corner is convex: no triangulation needed.
  if (RingIsConvex(ring.points)) {
    pieces = FanSplit(static_cast<uint32_t>(ring.points.size()), MAX_PIECE_VERTICES);
  } else {
    Result<std::vector<TriangleIndices>> triangles = geometry_detail::EarClip(ring.points, STRAIGHT_TOLERANCE);
    if (!triangles) return Error{triangles.ErrorMessage()};
    pieces = PieceMerger(ring.points, *triangles).Run();
  }

  ConvexPieces out;
  out.reserve(pieces.size());
  for (Piece& piece : pieces) {
    if (!TidyPiece(ring.points, piece)) continue;
    assert(piece.size() <= static_cast<size_t>(MAX_PIECE_VERTICES) && "merging exceeded the vertex limit");
    std::vector<Vec2> corners;
    corners.reserve(piece.size());
    for (uint32_t i : piece) corners.push_back(polygon[ring.source[i]]);
    out.push_back(std::move(corners));
  }
  if (out.empty()) return Error{"polygon is too thin for any piece"};
  return out;
}

ConvexPieces SplitConvexPolygon(std::span<const Vec2> convex, int maxVertices) {
  assert(maxVertices >= 3 && "a piece needs at least 3 vertices");
  ConvexPieces out;
  if (convex.size() < 3) return out;
  for (const Piece& piece : FanSplit(static_cast<uint32_t>(convex.size()), maxVertices)) {
    std::vector<Vec2> corners;
    corners.reserve(piece.size());
    for (uint32_t i : piece) corners.push_back(convex[i]);
    out.push_back(std::move(corners));
  }
  return out;
}

}  // namespace inkleap
