// The content checks of a level: shapes, ranges, field bounds and references between objects.
// Each fault names the JSON path the reader would have used for the value.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/geometry/Polygon.h"
#include "platform/geometry/Segment.h"
#include "play/format/LevelFormat_internal.h"
#include "play/format/LevelLimits.h"
#include "play/format/MechanismFormat_internal.h"
#include "play/format/ValueChecks_internal.h"

namespace inkleap {
namespace {

// An axis-aligned region of the level, edges included.
struct Region {
  // FieldOf fills these by position, so their order matters: left, right, bottom, top, then the
  // name used in messages.
  float left, right, bottom, top;
  std::string name;

  // A NaN coordinate fails these comparisons and counts as outside; CheckInside tests for finite
  // values first so that the message names the real fault.
  bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  std::string Describe() const {
    return name + " (x " + FormatNumber(left) + " to " + FormatNumber(right) + ", y " + FormatNumber(bottom) + " to " +
           FormatNumber(top) + ")";
  }
};

// Where things may be in this level: the field grows upward by the level's height.
struct Field {
  // `play` bounds what takes part in play, such as stars, blocks, delivery zones and hint lines.
  // `scenery` bounds static outlines, dead zones, water and the collector.
  Region play;
  Region scenery;
  float top;
};

// Only the upper edge moves with the level's height, and a level without one uses FIELD_TOP as it
// is. The height must have been checked before, since both regions are derived from it.
Field FieldOf(const LevelFile& level) {
  const float top = FIELD_TOP + level.levelHeight.value_or(0.0f);
  return {.play = {-FIELD_HALF_WIDTH - PLAY_MARGIN, FIELD_HALF_WIDTH + PLAY_MARGIN, FIELD_BOTTOM - PLAY_MARGIN,
                   top + PLAY_MARGIN, "the field"},
          .scenery = {-FIELD_HALF_WIDTH - SCENERY_MARGIN, FIELD_HALF_WIDTH + SCENERY_MARGIN,
                      FIELD_BOTTOM - SCENERY_MARGIN, top + SCENERY_MARGIN, "the field's surroundings"},
          .top = top};
}

const JsonPath CONTENT = JsonPath{}.Field("content");

// A computed point, to a thousandth of a unit.
std::string RoundedText(Vec2 p) {
  // 1.23456 becomes 1.235. Adding 0.0f turns a negative zero into a plain one, so -0.0004 is not
  // written as \"-0\".
  const auto round = [](float v) { return std::round(v * 1000.0f) / 1000.0f + 0.0f; };
  return PointText({round(p.x), round(p.y)});
}

void CheckInside(const JsonPath& path, Vec2 p, const Region& region) {
  CheckFinite(path, p);
  if (!region.Contains(p)) Fail(path, PointText(p) + " lies outside " + region.Describe());
}

// Checks only the upper limit. The callers set their own minimum: one point for a move path, whose
// start is given apart, and two for a hint line.
void CheckPathPoints(const JsonPath& path, size_t count) {
  if (count > MAX_PATH_POINTS) {
    Fail(path, "a path or line has at most " + std::to_string(MAX_PATH_POINTS) + " points, found " +
                   std::to_string(count));
  }
}

// Per kind and in all, so no file can ask for more objects than a frame can step.
void CheckCounts(const LevelContent& content) {
  size_t total = 0;
  // Adds to the total and checks the kind's own limit at once, so a fault in one kind is reported
  // before the limit on the whole level. Ropes have a limit of their own.
  const auto count = [&](const JsonPath& holder, std::string_view kind, size_t n) {
    total += n;
    const size_t most = kind == RopeDef::KIND ? MAX_ROPES : MAX_OBJECTS_PER_KIND;
    if (n > most) {
      Fail(holder, "holds " + std::to_string(n) + " " + std::string(kind) + " objects; a level has at most " +
                       std::to_string(most) + (kind == RopeDef::KIND ? "" : " of one kind"));
    }
  };
  count(CONTENT.Field("drawAreas"), DrawAreaDef::KIND, content.drawAreas.size());
  count(CONTENT.Field("static"), GroundDef::KIND, content.scenery.size());
  count(CONTENT.Field("blocks"), BlockDef::KIND, content.blocks.size());
  // Stars and ghosts share one array but are limited separately: five entries with two ghosts
  // count as three stars and two ghosts.
  const size_t ghosts = static_cast<size_t>(std::count_if(content.stars.begin(), content.stars.end(), [](const auto& e) {
    return std::holds_alternative<GhostDef>(e);
  }));
  count(CONTENT.Field("stars"), StarDef::KIND, content.stars.size() - ghosts);
  count(CONTENT.Field("stars"), GhostDef::KIND, ghosts);
  count(CONTENT.Field("starBoxes"), "StarBox", content.starBoxes.size());
  count(CONTENT.Field("goals"), DeliverZoneDef::KIND, content.goals.size());
  count(CONTENT.Field("hints"), HintLineDef::KIND, content.hints.size());
  // One counter per alternative of the variant, indexed by the alternative's position, so a newly
  // added object type is counted without a change here.
  std::vector<size_t> perKind(std::variant_size_v<LevelObjectDef>, 0);
  for (const LevelObjectDef& object : content.objects) ++perKind[object.index()];
  for (size_t kind = 0; kind < perKind.size(); ++kind) {
    if (perKind[kind] == 0) continue;
    // The kind's name belongs to its type, which a runtime index cannot reach directly, so the
    // first object of that kind is visited to get it. Kinds with a count of zero were skipped
    // above, so the search finds one.
    const auto first = std::find_if(content.objects.begin(), content.objects.end(),
                                    [&](const LevelObjectDef& o) { return o.index() == kind; });
    const std::string_view name =
        std::visit([](const auto& def) { return std::string_view(std::decay_t<decltype(def)>::KIND); }, *first);
    count(CONTENT.Field("objects"), name, perKind[kind]);
  }
  // Blamed on the content as a whole, since no single array is at fault. The optional collector is
  // not part of the total.
  if (total > MAX_OBJECTS) {
    Fail(CONTENT, "holds " + std::to_string(total) + " objects; a level has at most " + std::to_string(MAX_OBJECTS));
  }
}

// Edge i runs from point i to the next, and the last edge closes the outline: with four points,
// edge 3 is \"points 3 to 0\".
std::string EdgeText(size_t i, size_t n) {
  return "edge " + std::to_string(i) + " (points " + std::to_string(i) + " to " + std::to_string((i + 1) % n) + ")";
}

// Pairs of edges of a closed outline that may meet: their x ranges overlap. Edges sorted by their
// left end are swept once, so an outline whose edges spread along x costs O(n log n).
template <class Visit>
void ForEdgePairsOverlappingInX(const std::vector<Vec2>& points, Visit visit) {
  // Needs finite points, because a NaN would give the sort below an inconsistent order. Each pair
  // is visited once. Edges stacked over the same x range all pair up, so the cost then grows with
  // the square of the count.
  const size_t n = points.size();
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  const auto left = [&](size_t i) { return std::min(points[i].x, points[(i + 1) % n].x); };
  const auto right = [&](size_t i) { return std::max(points[i].x, points[(i + 1) % n].x); };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return left(a) < left(b); });
  for (size_t oi = 0; oi < n; ++oi) {
    const size_t i = order[oi];
    // Later edges in the order start no further left, so the first one starting beyond the right
    // end of edge i ends the search. Equality counts as overlap, otherwise two vertical edges at
    // the same x would be missed.
    for (size_t oj = oi + 1; oj < n && left(order[oj]) <= right(i); ++oj) {
      // Sorting loses the outline's order, so the smaller index is passed first; the neighbour
      // test and the choice of the first crossing in CheckPolygon depend on it.
      visit(std::min(i, order[oj]), std::max(i, order[oj]));
    }
  }
}

// A collider outline: at least 3 and at most MAX_POLYGON_POINTS finite points, simple,
// counter-clockwise, with some area.
void CheckPolygon(const JsonPath& path, const std::vector<Vec2>& points) {
  // The order of the tests matters. Counts and finite values come before the sweep that needs
  // them, and crossings come before the area, because the loops of a figure eight wind in opposite
  // directions and can cancel to zero, which would be reported as a missing area.
  const size_t n = points.size();
  if (n < 3) Fail(path, "a polygon needs at least 3 points, found " + std::to_string(n));
  if (n > MAX_POLYGON_POINTS) {
    Fail(path, "a polygon has at most " + std::to_string(MAX_POLYGON_POINTS) + " points, found " + std::to_string(n));
  }
  for (size_t i = 0; i < n; ++i) CheckFinite(path.Index(i), points[i]);
  // The first crossing in edge order is named, whichever pair the sweep meets first.
  std::optional<std::pair<size_t, size_t>> first;
  Vec2 firstPoint{};
  ForEdgePairsOverlappingInX(points, [&](size_t i, size_t j) {
    // Edge 0 and the last edge are neighbours too, as they meet at point 0. An edge that folds
    // back onto its neighbour is therefore not found here and is left to IsSimple.
    if (j == i + 1 || (i == 0 && j == n - 1)) return;  // neighbours share a corner
    // Pairs compare by first edge, then second, so (1, 4) replaces (2, 3). A pair that cannot come
    // first is dropped before the intersection is computed.
    if (first && std::make_pair(i, j) >= *first) return;
    if (const auto hit = IntersectSegments(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) {
      first = std::make_pair(i, j);
      firstPoint = hit->point;
    }
  });
  if (first) {
    Fail(path, "the outline crosses itself: " + EdgeText(first->first, n) + " meets " + EdgeText(first->second, n) +
                   " at " + RoundedText(firstPoint));
  }
  // Counter-clockwise outlines have a positive area: (0,0), (1,0), (0,1) gives 0.5, and the same
  // points reversed give -0.5. A value closer to zero than the minimum is reported as no area,
  // whatever its sign.
  const float area = SignedArea(points);
  if (area < -MIN_POLYGON_AREA) Fail(path, "winds clockwise; list the points counter-clockwise");
  if (area < MIN_POLYGON_AREA) Fail(path, "has no area (" + FormatNumber(area) + " square units)");
  if (!IsSimple(points)) Fail(path, "the outline touches itself (a repeated point or an edge folding back)");
}

// The colour class of the strokes an area makes: strokes of a static area stay `None`.
BlockType StrokeClass(const DrawAreaDef& area) {
  return area.typeArea == AreaType::Static ? BlockType::None : area.colorArea;
}

void CheckDrawAreas(const LevelContent& content, const Field& field) {
  const JsonPath holder = CONTENT.Field("drawAreas");
  if (content.drawAreas.empty()) Fail(holder, "the level has no draw area, so nothing can be drawn");
  for (size_t i = 0; i < content.drawAreas.size(); ++i) {
    const DrawAreaBounds& b = content.drawAreas[i].bounds;
    const JsonPath path = holder.Index(i).Field("bounds");
    // Paired with their names so that a bad value is reported at its own edge, not at the bounds
    // as a whole.
    const std::pair<std::string_view, float> edges[] = {
        {"left", b.left}, {"right", b.right}, {"top", b.top}, {"bottom", b.bottom}};
    for (const auto& [name, value] : edges) CheckFinite(path.Field(name), value);
    if (b.left >= b.right) {
      Fail(path, "left (" + FormatNumber(b.left) + ") must be less than right (" + FormatNumber(b.right) + ")");
    }
    if (b.bottom >= b.top) {
      Fail(path, "bottom (" + FormatNumber(b.bottom) + ") must be less than top (" + FormatNumber(b.top) + ")");
    }
    // Two opposite corners are enough: the area and the region are both axis-aligned, and the
    // other two corners reuse the same four coordinates.
    for (Vec2 corner : {Vec2{b.left, b.bottom}, Vec2{b.right, b.top}}) {
      if (!field.play.Contains(corner)) {
        Fail(path, "corner " + PointText(corner) + " lies outside " + field.play.Describe());
      }
    }
  }
}

// Holds each static outline inside the scenery region by its points as placed in the level, not
// only by its position.
void CheckScenery(const LevelContent& content, const Field& field) {
  const JsonPath holder = CONTENT.Field("static");
  for (size_t i = 0; i < content.scenery.size(); ++i) {
    const GroundDef& ground = content.scenery[i];
    const JsonPath path = holder.Index(i);
    CheckInside(path.Field("position"), ground.position, field.scenery);
    CheckRotation(path.Field("rotation"), ground.rotation);
    CheckPolygon(path.Field("points"), ground.points);
    for (size_t p = 0; p < ground.points.size(); ++p) {
      // Outline points are relative to the ground's position and are rotated before they are
      // moved. Without rotation, point (1, 0) of a ground at (2, 3) lies at (3, 3). Testing the
      // points covers the edges as well, since the region is a rectangle.
      const Vec2 world = ground.position + Rotate(ground.points[p], ground.rotation);
      if (!field.scenery.Contains(world)) {
        Fail(path.Field("points").Index(p),
             "lies at " + RoundedText(world) + " in the level, outside " + field.scenery.Describe());
      }
    }
  }
}

// Path points are level coordinates, not offsets from the start, so they are held against the
// field directly. The start itself is not checked against the field here; CheckStars does that for
// a ghost before calling.
void CheckMovePath(const JsonPath& path, Vec2 start, const MovePathDef& move, const Field& field) {
  if (move.points.empty()) Fail(path.Field("points"), "a path needs at least 1 point after the start");
  CheckPathPoints(path.Field("points"), move.points.size());
  for (size_t i = 0; i < move.points.size(); ++i) {
    CheckInside(path.Field("points").Index(i), move.points[i], field.play);
  }
  CheckPositive(path.Field("speed"), move.speed);
  // The listed points leave out the start, so it is put in front. A single point equal to the
  // start passes the count above but gives a length of 0, and the small threshold also catches
  // points that differ from it only by rounding.
  std::vector<Vec2> loop{start};
  loop.insert(loop.end(), move.points.begin(), move.points.end());
  if (PolylineLength(loop, true) <= 1e-4f) {
    Fail(path.Field("points"), "the path has no length: every point is the start");
  }
}

// Whether the level has a block of class `type` (only dynamic ones when `moving`).
bool HasBlockOf(const LevelContent& content, BlockType type, bool moving) {
  return std::any_of(content.blocks.begin(), content.blocks.end(), [&](const BlockDef& block) {
    return block.type == type && (!moving || block.bodyType == BlockBody::Dynamic);
  });
}

void CheckStars(const LevelContent& content, const Field& field) {
  const JsonPath holder = CONTENT.Field("stars");
  for (size_t i = 0; i < content.stars.size(); ++i) {
    const JsonPath path = holder.Index(i);
    // The entry is either a star or a ghost, so the other branch can take the ghost without
    // testing for it.
    if (const auto* star = std::get_if<StarDef>(&content.stars[i])) {
      CheckInside(path.Field("position"), star->position, field.play);
      // Any star box collects any star; otherwise a stroke or a moving block of its class must exist.
      const bool strokeCollects = std::any_of(content.drawAreas.begin(), content.drawAreas.end(),
                                              [&](const DrawAreaDef& area) { return StrokeClass(area) == star->type; });
      // The three ways to collect a star are alternatives, and one is enough. A star of class
      // `None`, for example, passes with nothing but a static draw area. Whether the collector can
      // reach the star is not examined.
      if (!strokeCollects && !HasBlockOf(content, star->type, true) && content.starBoxes.empty()) {
        const std::string name(EnumName(star->type));
        Fail(path.Field("type"), "no draw area makes " + name + " strokes, no dynamic block is of class " + name +
                                     " and the level has no star box, so nothing can collect this star");
      }
    } else {
      const auto& ghost = std::get<GhostDef>(content.stars[i]);
      CheckInside(path.Field("position"), ghost.position, field.play);
      if (ghost.path) CheckMovePath(path.Field("path"), ghost.position, *ghost.path, field);
      // Only a level block of its class collects a ghost; a ghost on a path may meet a static one.
      if (!HasBlockOf(content, ghost.type, false)) {
        Fail(path.Field("type"), "no block of colour class " + std::string(EnumName(ghost.type)) +
                                     ", so nothing can collect this ghost");
      }
    }
  }
}

// The caller passes the path of the shape, so a bad radius is reported at, say,
// content.blocks[2].shape.radius. At most one line applies; a new kind of shape needs its own
// line, since one that matches none passes unchecked.
void CheckShape(const JsonPath& path, const ShapeDef& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) CheckSize(path.Field("size"), box->size);
  if (const auto* circle = std::get_if<CircleShape>(&shape)) CheckExtent(path.Field("radius"), circle->radius);
  if (const auto* polygon = std::get_if<PolygonShape>(&shape)) CheckPolygon(path.Field("points"), polygon->points);
}

void CheckStarBoxes(const LevelContent& content, const Field& field) {
  const JsonPath holder = CONTENT.Field("starBoxes");
  for (size_t i = 0; i < content.starBoxes.size(); ++i) {
    const StarBoxDef& box = content.starBoxes[i];
    const JsonPath path = holder.Index(i);
    const Vec2 p = box.position;
    // Has to come before the range test below, which looks for values outside the limits: every
    // comparison with NaN is false, so a NaN would pass it.
    CheckFinite(path.Field("position"), p);
    // Past these lines the level restarts, so a box starting there would restart it at once, and
    // again at every attempt. The box is watched below its centre, as the restart rule does.
    const float lowest = STAR_BOX_LIMIT_BOTTOM - STAR_BOX_WATCH_Y;
    // The side limits and the lower limit are themselves forbidden, while the top edge of the play
    // region is allowed, matching the wording of the message.
    if (std::fabs(p.x) >= STAR_BOX_LIMIT_X || p.y <= lowest || p.y > field.play.top) {
      Fail(path.Field("position"),
           PointText(p) + " lies outside the star box's area (|x| < " + FormatNumber(STAR_BOX_LIMIT_X) + ", y above " +
               FormatNumber(lowest) + " and up to " + FormatNumber(field.play.top) + ")");
    }
    CheckRotation(path.Field("rotation"), box.rotation);
    CheckShape(path.Field("shape"), box.shape);
  }
}

void CheckBlocks(const LevelContent& content, const Field& field) {
  const JsonPath holder = CONTENT.Field("blocks");
  for (size_t i = 0; i < content.blocks.size(); ++i) {
    const BlockDef& block = content.blocks[i];
    const JsonPath path = holder.Index(i);
    // Only the block's position is held inside the field. Its outline may reach past the edge,
    // unlike that of static ground, whose points are tested one by one.
    CheckInside(path.Field("position"), block.position, field.play);
    CheckRotation(path.Field("rotation"), block.rotation);
    CheckShape(path.Field("shape"), block.shape);
    CheckPositive(path.Field("density"), block.density);
  }
}

// A template because the zone types are separate structs that share position, rotation and size.
// The caller picks the region: delivery zones must lie in the play region, while dead zones and
// water may use the scenery region.
template <class Zone>
void CheckZone(const JsonPath& path, const Zone& zone, const Region& region) {
  CheckInside(path.Field("position"), zone.position, region);
  CheckRotation(path.Field("rotation"), zone.rotation);
  CheckSize(path.Field("size"), zone.size);
}

void CheckCrate(const JsonPath& path, const TNTDef& crate, const Field& field) {
  CheckInside(path.Field("position"), crate.position, field.play);
  CheckRotation(path.Field("rotation"), crate.rotation);
  CheckSize(path.Field("size"), crate.size);
  CheckFromZero(path.Field("durable"), crate.durable, MAX_MAGNITUDE);
  CheckExtent(path.Field("radius"), crate.radius);
  CheckPositive(path.Field("maxForce"), crate.maxForce);
}

void CheckObjects(const LevelContent& content, const Field& field) {
  for (size_t i = 0; i < content.goals.size(); ++i) {
    CheckZone(CONTENT.Field("goals").Index(i), content.goals[i], field.play);
  }
  const JsonPath holder = CONTENT.Field("objects");
  for (size_t i = 0; i < content.objects.size(); ++i) {
    const JsonPath path = holder.Index(i);
    // An object holds one kind, so at most one of these tests matches. Every object then goes to
    // CheckMechanism as well, whichever kind it is.
    if (const auto* dead = std::get_if<DeadZoneDef>(&content.objects[i])) CheckZone(path, *dead, field.scenery);
    if (const auto* water = std::get_if<WaterDef>(&content.objects[i])) CheckZone(path, *water, field.scenery);
    if (const auto* crate = std::get_if<TNTDef>(&content.objects[i])) CheckCrate(path, *crate, field);
    if (const auto* coin = std::get_if<CoinDef>(&content.objects[i])) {
      CheckInside(path.Field("position"), coin->position, field.play);
    }
    // The two callbacks bind this level's field, so mechanism positions and paths follow the same
    // bounds and messages as the rest, without CheckMechanism having to know the Field type, which
    // is local to this file.
    CheckMechanism(
        path, content.objects[i], content, [&](const JsonPath& at, Vec2 p) { CheckInside(at, p, field.play); },
        [&](const JsonPath& at, Vec2 start, const MovePathDef& move) { CheckMovePath(at, start, move, field); });
  }
  // A missing collector is accepted here whatever the goal; CheckGoal reports it when the
  // drop-mass goal needs one.
  if (content.collector) {
    CheckInside(CONTENT.Field("collector").Field("position"), content.collector->position, field.scenery);
    CheckSize(CONTENT.Field("collector").Field("size"), content.collector->size);
  }
}

void CheckHints(const LevelContent& content, const Field& field, const LevelRules& rules) {
  const JsonPath holder = CONTENT.Field("hints");
  // Without requireHints an empty list is accepted, and the loop below does nothing.
  if (rules.requireHints && content.hints.empty()) Fail(holder, "a catalogue level needs at least one hint line");
  for (size_t i = 0; i < content.hints.size(); ++i) {
    const HintLineDef& hint = content.hints[i];
    const JsonPath path = holder.Index(i);
    // The entry at index 2 must carry number 3. This one comparison rules out gaps, repeats and a
    // wrong order.
    if (hint.number != static_cast<int>(i) + 1) {
      Fail(path.Field("number"), "hint lines are numbered 1, 2, ... in order: expected " + std::to_string(i + 1) +
                                     ", found " + std::to_string(hint.number));
    }
    if (hint.points.size() < 2) {
      Fail(path.Field("points"), "a hint line needs at least 2 points, found " + std::to_string(hint.points.size()));
    }
    CheckPathPoints(path.Field("points"), hint.points.size());
    for (size_t p = 0; p < hint.points.size(); ++p) {
      CheckInside(path.Field("points").Index(p), hint.points[p], field.play);
    }
    // A stroke starts only over a draw area, so a hint starting elsewhere cannot be drawn.
    const Vec2 start = hint.points.front();
    // Allows for rounding in hand-written or converted coordinates: with a left edge at -2, a
    // start at x = -2.0005 is still accepted.
    constexpr float TOLERANCE = 1e-3f;
    // One area containing the start is enough. The later points may leave the draw areas, as they
    // were only held to the play region above.
    const bool startsInArea =
        std::any_of(content.drawAreas.begin(), content.drawAreas.end(), [&](const DrawAreaDef& area) {
          const DrawAreaBounds& b = area.bounds;
          return start.x >= b.left - TOLERANCE && start.x <= b.right + TOLERANCE && start.y >= b.bottom - TOLERANCE &&
                 start.y <= b.top + TOLERANCE;
        });
    if (!startsInArea) {
      Fail(path.Field("points").Index(0),
           "starts at " + PointText(start) + ", outside every draw area, where no stroke can start");
    }
  }
}

// Zero takes the plural, so messages read \"0 stars\", \"1 star box\" or \"2 star boxes\".
std::string Count(size_t n, std::string_view singular, std::string_view plural) {
  return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}

// Compares the goal's demands with what the level holds, so a goal that asks for more than there
// is fails on loading, not in play. The branches handle one goal mode each; the check after them
// is shared by modes 3 and 4.
void CheckGoal(const LevelFile& level) {
  const LevelContent& content = level.content;
  const JsonPath goal = JsonPath{}.Field("goal");
  const std::string stars = Count(content.stars.size(), "star", "stars");
  const std::string boxes = Count(content.starBoxes.size(), "star box", "star boxes");
  if (const auto* g = std::get_if<Mode1Goal>(&level.goal)) {
    if (g->totalStar < 1) Fail(goal.Field("totalStar"), "must be at least 1");
    // Asking for fewer stars than the level has is allowed: 2 of 3 passes, 4 of 3 fails. Ghosts
    // count too, as they are in the same array.
    if (g->totalStar > static_cast<int>(content.stars.size())) {
      Fail(goal.Field("totalStar"), "wants " + std::to_string(g->totalStar) + " stars but the level has " + stars);
    }
  } else if (const auto* g = std::get_if<Mode2Goal>(&level.goal)) {
    CheckRange(goal.Field("totalMass"), g->totalMass, 1, 100);
    if (!content.collector) {
      Fail(CONTENT.Field("collector"), "is missing: the drop-mass goal (mode 2) needs a collector");
    }
    // Static blocks do not count here, because only a dynamic block can fall into the collector.
    if (!HasBlockOf(content, g->type, true)) {
      Fail(goal.Field("type"), "no dynamic block of colour class " + std::string(EnumName(g->type)) +
                                   ", so no mass of it can drop into the collector");
    }
  } else if (const auto* g = std::get_if<Mode3Goal>(&level.goal)) {
    if (g->totalStarBox < 1) Fail(goal.Field("totalStarBox"), "must be at least 1");
    // The count must match exactly, unlike in mode 4, where a goal may ask for fewer boxes than
    // the level has.
    if (g->totalStarBox != static_cast<int>(content.starBoxes.size())) {
      Fail(goal.Field("totalStarBox"), "wants " + std::to_string(g->totalStarBox) + " but the level has " + boxes +
                                           ": mode 3 is won when every star box has popped");
    }
  } else if (const auto* g = std::get_if<Mode4Goal>(&level.goal)) {
    if (g->totalStarBox < 1) Fail(goal.Field("totalStarBox"), "must be at least 1");
    if (g->totalStarBox > static_cast<int>(content.starBoxes.size())) {
      Fail(goal.Field("totalStarBox"), "wants " + std::to_string(g->totalStarBox) + " but the level has " + boxes);
    }
    // Together with the equality below, this also limits a mode 4 level to MAX_MEDALS stars and
    // ghosts.
    CheckRange(goal.Field("totalStar"), g->totalStar, 1, MAX_MEDALS);
    if (g->totalStar != static_cast<int>(content.stars.size())) {
      Fail(goal.Field("totalStar"), "wants " + std::to_string(g->totalStar) + " but the level has " + stars +
                                        ": in mode 4 the medals are the stars collected");
    }
  }
  // In modes 3 and 4 a star box must be able to pop: it rests in a delivery zone of its colour,
  // or a laser beam holds it (any box, whatever its colour).
  const int mode = GoalModeNumber(level.goal);
  if (mode != 3 && mode != 4) return;
  const bool laser = std::any_of(content.objects.begin(), content.objects.end(),
                                 [](const LevelObjectDef& o) { return std::holds_alternative<LaserDef>(o); });
  // A single laser satisfies the rule for all boxes, since its beam works on any colour; the zones
  // are then not looked at.
  if (laser) return;
  for (size_t i = 0; i < content.starBoxes.size(); ++i) {
    const BlockType type = content.starBoxes[i].type;
    // Every box is tested, even when a mode 4 goal needs only some of them: with a goal of 1 and
    // two boxes, both need a zone of their colour.
    const bool zone = std::any_of(content.goals.begin(), content.goals.end(),
                                  [&](const DeliverZoneDef& z) { return z.type == type; });
    if (!zone) {
      Fail(CONTENT.Field("starBoxes").Index(i).Field("type"),
           "no delivery zone of colour class " + std::string(EnumName(type)) + " and no laser, so this star box can never pop");
    }
  }
}

}  // namespace

// Returns normally for a valid level and otherwise throws at the first fault, so the order of the
// calls decides which of several faults is reported.
void CheckLevel(const LevelFile& level, const LevelRules& rules) {
  const JsonPath top;
  if (level.description.empty()) Fail(top.Field("description"), "is empty; name the level's one idea");
  CheckRange(top.Field("maxInk"), level.maxInk, 1, MAX_INK_LIMIT);
  // Checked before FieldOf derives the field's top edge from it; otherwise a bad height would show
  // up as misleading faults about positions. A level without a height skips both tests.
  if (level.levelHeight) {
    CheckPositive(top.Field("levelHeight"), *level.levelHeight);
    if (*level.levelHeight > MAX_LEVEL_HEIGHT) {
      Fail(top.Field("levelHeight"),
           "must be at most " + FormatNumber(MAX_LEVEL_HEIGHT) + ", found " + FormatNumber(*level.levelHeight));
    }
  }
  // Theme ids count from 0, so the highest one allowed is THEME_COUNT - 1. A level may leave the
  // theme id out.
  if (level.theme.themeId) CheckRange(top.Field("theme").Field("themeId"), *level.theme.themeId, 0, THEME_COUNT - 1);

  // Limits the number of objects before the checks below walk through them and compare them with
  // one another.
  CheckCounts(level.content);
  const Field field = FieldOf(level);
  CheckDrawAreas(level.content, field);
  CheckScenery(level.content, field);
  CheckStars(level.content, field);
  CheckStarBoxes(level.content, field);
  CheckBlocks(level.content, field);
  CheckObjects(level.content, field);
  CheckHints(level.content, field, rules);
  // Comes last, so faults in the objects themselves are reported before any mismatch between them
  // and the goal.
  CheckGoal(level);
}

}  // namespace inkleap
