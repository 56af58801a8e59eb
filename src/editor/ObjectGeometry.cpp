/*
 * Turns an object of a level into an anchor, a rotation and a list of outline points, and writes
 * moves, turns, scaling and single-point edits back into its definition. Definitions are reached
 * through VisitObject with a generic lambda, where `if constexpr` picks the branch for the
 * definition's type at compile time. Ground and shape corners are stored relative to the object's
 * position, while hint lines, ropes and move paths hold level coordinates, and several functions
 * branch on that difference. Picking runs from ObjectAt through HitsObject to ShapeOf and
 * WorldOutline. Nothing is cached, so a result describes the level as it was at the call.
 */
#include "editor/ObjectGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "editor/ObjectVisit.h"

namespace inkleap {

namespace {

// Radius of the pick circle of point-like objects (stars, coins, ghosts), units.
constexpr float POINT_RADIUS = 0.3f;

// Corners run counter-clockwise with y up, starting at the lower left. A non-zero `centre` shifts
// the box away from the local origin, for objects whose anchor is not in their middle.
std::vector<Vec2> Box(Vec2 size, Vec2 centre = {}) {
  const Vec2 h = size * 0.5f;
  return {centre + Vec2{-h.x, -h.y}, centre + Vec2{h.x, -h.y}, centre + Vec2{h.x, h.y}, centre + Vec2{-h.x, h.y}};
}

std::vector<Vec2> Circle(float radius) {
  constexpr int SIDES = 20;
  std::vector<Vec2> points;
  for (int i = 0; i < SIDES; ++i) {
    const float a = 2.0f * PI * static_cast<float>(i) / SIDES;
    points.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return points;
}

// std::get throws when the variant holds something else, so a further alternative in ShapeDef
// needs its own branch here, in ShapeExtent and in SetShapeExtent.
std::vector<Vec2> OutlineOf(const ShapeDef& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) return Box(box->size);
  if (const auto* circle = std::get_if<CircleShape>(&shape)) return Circle(circle->radius);
  return std::get<PolygonShape>(shape).points;
}

Rect BoundsOf(const std::vector<Vec2>& points) {
  // Keeps front() from being read on an empty list; the caller gets a default Rect instead.
  if (points.empty()) return {};
  Vec2 lo = points.front(), hi = points.front();
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Points relative to the first one.
std::vector<Vec2> Relative(const std::vector<Vec2>& points) {
  // front() is read only inside the loop, so an empty list gives an empty result.
  std::vector<Vec2> out;
  for (Vec2 p : points) out.push_back(p - points.front());
  return out;
}

// Scales `points` so that their bounds take `size`, about the local origin.
void ScalePoints(std::vector<Vec2>& points, Vec2 size) {
  // The factors come from the bounds, but the points are multiplied about the origin and not
  // recentred. Corners with x from 0 to 2 and a size.x of 3 get the factor 1.5 and end up at 0 to
  // 3. An axis on which the points have practically no spread keeps the factor 1, which avoids a
  // division by zero.
  const Rect b = BoundsOf(points);
  const float sx = b.width > 1e-6f ? size.x / b.width : 1.0f;
  const float sy = b.height > 1e-6f ? size.y / b.height : 1.0f;
  for (Vec2& p : points) p = {p.x * sx, p.y * sy};
}

std::optional<Vec2> ShapeExtent(const ShapeDef& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) return box->size;
  if (const auto* circle = std::get_if<CircleShape>(&shape)) return Vec2{circle->radius * 2, circle->radius * 2};
  return BoundsOf(std::get<PolygonShape>(shape).points).Size();
}

void SetShapeExtent(ShapeDef& shape, Vec2 size) {
  if (auto* box = std::get_if<BoxShape>(&shape)) {
    box->size = size;
  } else if (auto* circle = std::get_if<CircleShape>(&shape)) {
    // A circle has one radius for two sides, so the larger side decides: a size of (2, 3) gives
    // the radius 1.5, which ShapeExtent then reports as (3, 3).
    circle->radius = std::max(size.x, size.y) * 0.5f;
  } else {
    ScalePoints(std::get<PolygonShape>(shape).points, size);
  }
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.LengthSquared();
  // `t` is the place of the nearest point along the segment, clamped to its ends. For p = (3, 1),
  // a = (0, 0), b = (2, 0) it is 6 / 4 = 1.5, clamped to 1, so the distance is measured to b. A
  // segment of no length uses a.
  const float t = len2 > 1e-12f ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return Distance(p, a + ab * t);
}

// Even-odd test: a ray from `p` towards +x flips `inside` at each edge it crosses, so the winding
// does not matter. `j` trails `i` by one and starts at the last point, which closes the polygon.
// For an empty polygon its start value wraps around, but the loop body never runs.
bool InsidePolygon(Vec2 p, const std::vector<Vec2>& polygon) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    // Comparing both ends with the same strict `>` counts a corner shared by two edges
    // consistently, and it skips horizontal edges, so b.y - a.y is not zero when the division is
    // reached.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

// The first matching branch wins, so a type that needs an outline of its own must be tested before
// the general HasSize case. Types that match no branch fall through to the small pick circle.
ObjectShape ShapeOf(const LevelFile& level, ObjectRef ref) {
  return VisitObject(level, ref, [](const auto& def) -> ObjectShape {
    using Def = std::decay_t<decltype(def)>;
    ObjectShape shape;
    if constexpr (std::is_same_v<Def, DrawAreaDef>) {
      const Rect r = def.bounds.ToRect();
      shape.anchor = r.Center();
      shape.outline = Box(r.Size());
    } else if constexpr (std::is_same_v<Def, HintLineDef>) {
      shape.anchor = def.points.empty() ? Vec2{} : def.points.front();
      // The first point becomes the anchor and the outline is taken relative to it, so the
      // rotation stays 0. Rope nodes (1, 5) and (1, 3.4) give the anchor (1, 5) and the outline
      // (0, 0), (0, -1.6). An empty list gives an anchor at the origin and no outline.
      shape.outline = def.points.empty() ? std::vector<Vec2>{} : Relative(def.points);
      shape.open = true;
    } else if constexpr (std::is_same_v<Def, RopeDef>) {
      shape.anchor = def.nodes.empty() ? Vec2{} : def.nodes.front();
      shape.outline = def.nodes.empty() ? std::vector<Vec2>{} : Relative(def.nodes);
      shape.open = true;
    } else {
      shape.anchor = def.position;
      if constexpr (HasRotation<Def>) shape.rotation = def.rotation;
      if constexpr (std::is_same_v<Def, GroundDef>) {
        shape.outline = def.points;
      } else if constexpr (HasShape<Def>) {
        shape.outline = OutlineOf(def.shape);
      } else if constexpr (std::is_same_v<Def, HookDef>) {
        shape.outline = Circle(def.radius);
      } else if constexpr (std::is_same_v<Def, PipeDef>) {
        // The box spans x from -0.5 to 0, so the anchor is the middle of its right edge. It stands
        // 0.2 taller than the `width` that ExtentOf reports: a width of 1 is outlined 1.2 high.
        shape.outline = Box({0.5f, def.width + 0.2f}, {-0.25f, 0.0f});
      } else if constexpr (std::is_same_v<Def, LaserDef>) {
        shape.outline = Box({0.5f, 0.3f});
      } else if constexpr (std::is_same_v<Def, DoorButtonDef>) {
        // Raised by half its height, so the box spans y from 0 to 0.25 and the anchor is the
        // middle of its bottom edge.
        shape.outline = Box({0.6f, 0.25f}, {0.0f, 0.125f});
      } else if constexpr (HasSize<Def>) {
        shape.outline = Box(def.size);
      } else {
        shape.outline = Circle(POINT_RADIUS);
      }
    }
    return shape;
  });
}

std::vector<Vec2> WorldOutline(const ObjectShape& shape) {
  std::vector<Vec2> world;
  world.reserve(shape.outline.size());
  for (Vec2 p : shape.outline) world.push_back(shape.anchor + Rotate(p, shape.rotation));
  return world;
}

Rect LocalBounds(const ObjectShape& shape) { return BoundsOf(shape.outline); }

Vec2 AnchorOf(const LevelFile& level, ObjectRef ref) { return ShapeOf(level, ref).anchor; }

void MoveObject(LevelFile& level, ObjectRef ref, Vec2 delta) {
  VisitObject(level, ref, [delta](auto& def) {
    using Def = std::decay_t<decltype(def)>;
    if constexpr (std::is_same_v<Def, DrawAreaDef>) {
      // The edges are listed in the order left, right, top, bottom, here and in SetExtent.
      def.bounds = {def.bounds.left + delta.x, def.bounds.right + delta.x, def.bounds.top + delta.y,
                    def.bounds.bottom + delta.y};
    } else if constexpr (std::is_same_v<Def, HintLineDef>) {
      for (Vec2& p : def.points) p += delta;
    } else if constexpr (std::is_same_v<Def, RopeDef>) {
      for (Vec2& p : def.nodes) p += delta;
    } else {
      // Outline corners of ground and polygon shapes are relative to the position and follow it by
      // themselves. Path corners are level coordinates and have to be shifted by the same delta,
      // or the path would stay behind.
      def.position += delta;
      if constexpr (HasMovePath<Def>) {
        if (def.path) {
          for (Vec2& p : def.path->points) p += delta;
        }
      }
    }
  });
}

std::optional<float> RotationOf(const LevelFile& level, ObjectRef ref) {
  return VisitObject(level, ref, [](const auto& def) -> std::optional<float> {
    if constexpr (HasRotation<std::decay_t<decltype(def)>>) {
      return def.rotation;
    } else {
      return std::nullopt;
    }
  });
}

void SetRotation(LevelFile& level, ObjectRef ref, float degrees) {
  VisitObject(level, ref, [degrees](auto& def) {
    // Kinds without a rotation are left as they are; RotationOf returns nothing for the same
    // kinds.
    if constexpr (HasRotation<std::decay_t<decltype(def)>>) def.rotation = degrees;
  });
}

// Its branches mirror those of SetExtent: a kind that reports an extent here must accept one
// there, so a change to one function belongs in the other too.
std::optional<Vec2> ExtentOf(const LevelFile& level, ObjectRef ref) {
  return VisitObject(level, ref, [](const auto& def) -> std::optional<Vec2> {
    using Def = std::decay_t<decltype(def)>;
    if constexpr (std::is_same_v<Def, DrawAreaDef>) {
      return def.bounds.ToRect().Size();
    } else if constexpr (std::is_same_v<Def, GroundDef>) {
      return BoundsOf(def.points).Size();
    } else if constexpr (HasShape<Def>) {
      return ShapeExtent(def.shape);
    } else if constexpr (std::is_same_v<Def, HookDef>) {
      return Vec2{def.radius * 2, def.radius * 2};
    } else if constexpr (std::is_same_v<Def, PipeDef>) {
      return Vec2{0.5f, def.width};
    } else if constexpr (HasSize<Def>) {
      return def.size;
    } else {
      return std::nullopt;
    }
  });
}

void SetExtent(LevelFile& level, ObjectRef ref, Vec2 size) {
  VisitObject(level, ref, [size](auto& def) {
    using Def = std::decay_t<decltype(def)>;
    if constexpr (std::is_same_v<Def, DrawAreaDef>) {
      const Vec2 c = def.bounds.ToRect().Center();
      // Rebuilt around the old centre, so the anchor stays put. With y up, `top` is the larger
      // value: a centre of (0, 0) and a size of (2, 1.2) give left -1, right 1, top 0.6, bottom
      // -0.6.
      def.bounds = {c.x - size.x * 0.5f, c.x + size.x * 0.5f, c.y + size.y * 0.5f, c.y - size.y * 0.5f};
    } else if constexpr (std::is_same_v<Def, GroundDef>) {
      ScalePoints(def.points, size);
    } else if constexpr (HasShape<Def>) {
      SetShapeExtent(def.shape, size);
    } else if constexpr (std::is_same_v<Def, HookDef>) {
      def.radius = std::max(size.x, size.y) * 0.5f;
    } else if constexpr (std::is_same_v<Def, PipeDef>) {
      // Only the height can change; size.x is dropped because ExtentOf reports a fixed 0.5 for it.
      def.width = size.y;
    } else if constexpr (HasSize<Def>) {
      def.size = size;
    }
  });
}

namespace {

// The editable point lists of a definition: local ones (turned about `anchor`) and world ones.
template <class Def, class Points>
void CollectPoints(Def& def, Points*& local, Points*& world) {
  // Pointers that no branch sets keep the caller's null, meaning there is no such list. `Points`
  // is deduced as const or non-const, so EditablePoints and SetEditablePoint share this one
  // selection and agree on which points exist.
  if constexpr (std::is_same_v<Def, GroundDef>) local = &def.points;
  if constexpr (HasShape<Def>) {
    if (auto* polygon = std::get_if<PolygonShape>(&def.shape)) local = &polygon->points;
  }
  if constexpr (std::is_same_v<Def, HintLineDef>) world = &def.points;
  if constexpr (std::is_same_v<Def, RopeDef>) world = &def.nodes;
  if constexpr (HasMovePath<Def>) {
    if (def.path) world = &def.path->points;
  }
}

}  // namespace

// Local points come first, turned and shifted into the level, then the world points.
// SetEditablePoint depends on this order to read its index.
std::vector<Vec2> EditablePoints(const LevelFile& level, ObjectRef ref) {
  return VisitObject(level, ref, [](const auto& def) {
    using Def = std::decay_t<decltype(def)>;
    const std::vector<Vec2>* local = nullptr;
    const std::vector<Vec2>* world = nullptr;
    CollectPoints(def, local, world);
    std::vector<Vec2> out;
    if constexpr (HasPosition<Def>) {
      if (local) {
        float rotation = 0.0f;
        if constexpr (HasRotation<Def>) rotation = def.rotation;
        for (Vec2 p : *local) out.push_back(def.position + Rotate(p, rotation));
      }
    }
    if (world) out.insert(out.end(), world->begin(), world->end());
    return out;
  });
}

void SetEditablePoint(LevelFile& level, ObjectRef ref, size_t index, Vec2 at) {
  VisitObject(level, ref, [index, at](auto& def) {
    using Def = std::decay_t<decltype(def)>;
    std::vector<Vec2>* local = nullptr;
    std::vector<Vec2>* world = nullptr;
    CollectPoints(def, local, world);
    // Indices run through the local list and on into the world list. With 4 polygon corners and a
    // path, index 5 is past the corners, becomes 5 - 4 = 1 and names the second path corner. An
    // index beyond both lists changes nothing.
    size_t i = index;
    if constexpr (HasPosition<Def>) {
      if (local) {
        if (i < local->size()) {
          float rotation = 0.0f;
          if constexpr (HasRotation<Def>) rotation = def.rotation;
          (*local)[i] = Rotate(at - def.position, -rotation);
          return;
        }
        i -= local->size();
      }
    }
    if (world && i < world->size()) (*world)[i] = at;
  });
}

bool HitsObject(const LevelFile& level, ObjectRef ref, Vec2 p, float tolerance) {
  const ObjectShape shape = ShapeOf(level, ref);
  const std::vector<Vec2> outline = WorldOutline(shape);
  if (outline.empty()) return false;
  if (outline.size() == 1) return Distance(p, outline.front()) <= tolerance;
  // A closed outline also counts as hit anywhere in its interior, even far from its edges; an open
  // line is hit only near its segments.
  if (!shape.open && outline.size() >= 3 && InsidePolygon(p, outline)) return true;
  // An open line with n points has n - 1 segments. A closed outline has one more, from the last
  // point back to the first, which the modulo below supplies.
  const size_t edges = shape.open ? outline.size() - 1 : outline.size();
  for (size_t i = 0; i < edges; ++i) {
    if (SegmentDistance(p, outline[i], outline[(i + 1) % outline.size()]) <= tolerance) return true;
  }
  return false;
}

std::optional<ObjectRef> ObjectAt(const LevelFile& level, Vec2 p, float tolerance) {
  // Small and loose things first, the large backdrops (ground, the collector, draw areas) last.
  constexpr std::array<Holder, 9> PRIORITY = {Holder::Hint,   Holder::Star,      Holder::Object,
                                              Holder::StarBox, Holder::Block,    Holder::Goal,
                                              Holder::Ground, Holder::Collector, Holder::DrawArea};
  for (Holder holder : PRIORITY) {
    // Later entries are tried first, so the last one in a holder wins where several overlap. The
    // holder order comes before distance: a star within `tolerance` of the point is returned even
    // when the point lies inside a block.
    for (int i = HolderSize(level, holder) - 1; i >= 0; --i) {
      if (HitsObject(level, {holder, i}, p, tolerance)) return ObjectRef{holder, i};
    }
  }
  return std::nullopt;
}

}  // namespace inkleap
