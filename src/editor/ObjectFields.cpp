// The properties of every kind of object, in the order the level file writes them.

#include "editor/FieldRows_internal.h"
#include "editor/FieldTable.h"
#include "editor/ObjectGeometry.h"

namespace inkleap {

namespace {

// Indexed by the active alternative of the shape variant, so the names must stay in the variant's
// order.
constexpr std::string_view SHAPE_NAMES[] = {"Box", "Circle", "Polygon"};

// The corners of a box centred on the origin, starting at the lower left and going
// counter-clockwise with y up. A size of 2 by 1 gives (-1, -0.5), (1, -0.5), (1, 0.5) and (-1,
// 0.5).
std::vector<Vec2> BoxPoints(Vec2 size) {
  const Vec2 h = size * 0.5f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

// The shape `shape` becomes when its kind is changed to `name`, keeping its size.
std::optional<ShapeDef> ConvertShape(const ShapeDef& shape, std::string_view name) {
  // The old shape is first reduced to the width and height of its bounding box, and the new one is
  // built from that alone. A circle of radius 0.3 therefore becomes a box of 0.6 by 0.6.
  Vec2 size{0.6f, 0.6f};
  if (const auto* box = std::get_if<BoxShape>(&shape)) size = box->size;
  if (const auto* circle = std::get_if<CircleShape>(&shape)) size = {circle->radius * 2, circle->radius * 2};
  if (const auto* polygon = std::get_if<PolygonShape>(&shape)) {
    // Both corners start at the first point and not at zero, so a polygon lying away from the
    // origin is not stretched to reach it. Without points the size is zero.
    Vec2 lo = polygon->points.empty() ? Vec2{} : polygon->points.front(), hi = lo;
    for (Vec2 p : polygon->points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    size = hi - lo;
  }
  // Choosing the same kind returns the shape untouched; otherwise a polygon would lose its own
  // points to the four corners of its bounding box.
  if (name == SHAPE_NAMES[shape.index()]) return shape;
  if (name == "Box") return ShapeDef{BoxShape{size}};
  // The longer side becomes the diameter, so a box of 2 by 1 gives radius 1. Changing back gives 2
  // by 2, not the first box.
  if (name == "Circle") return ShapeDef{CircleShape{std::max(size.x, size.y) * 0.5f}};
  if (name == "Polygon") return ShapeDef{PolygonShape{BoxPoints(size)}};
  return std::nullopt;
}

// Adds the kind and then the rows of the shape `def` holds now. Their accessors use std::get on
// that alternative and throw on another one, so a change of shape.kind calls for a new list of
// rows.
template <class Def>
void ShapeRows(ObjectRows& rows, const Def& def) {
  FieldSpec& kind = rows.Row<Def>(
      "shape.kind", FieldKind::Enum, [](const Def& d) { return std::string(SHAPE_NAMES[d.shape.index()]); },
      [](Def& d, std::string_view text) -> Result<void> {
        const std::optional<ShapeDef> shape = ConvertShape(d.shape, text);
        if (!shape) return Error{"not a shape: " + std::string(text)};
        d.shape = *shape;
        return {};
      });
  kind.choices = SHAPE_NAMES;
  if (std::holds_alternative<BoxShape>(def.shape)) {
    // Taking and returning auto& lets one accessor serve a const definition for reading and a
    // mutable one for writing. The other accessors here work the same way.
    rows.Pair<Def>("shape.size", [](auto& d) -> auto& { return std::get<BoxShape>(d.shape).size; }, true);
  } else if (std::holds_alternative<CircleShape>(def.shape)) {
    rows.Number<Def>("shape.radius", [](auto& d) -> auto& { return std::get<CircleShape>(d.shape).radius; }, 0.0,
                     MAX_EXTENT, true);
  } else {
    // The points are shown as a count, with a getter and no setter.
    rows.Info<Def>("shape.points", [](const Def& d) {
      return std::to_string(std::get<PolygonShape>(d.shape).points.size()) + " points";
    });
  }
}

// The path row is there with or without a path, since it is what adds and drops one. The rows
// after it exist only while there is a path.
template <class Def>
void PathRows(ObjectRows& rows, const Def& def) {
  rows.Row<Def>(
      "path", FieldKind::Bool, [](const Def& d) { return std::string(d.path ? "true" : "false"); },
      [](Def& d, std::string_view text) -> Result<void> {
        const std::optional<bool> on = ParseBool(text);
        if (!on) return Error{"not true or false: " + std::string(text)};
        // A new path gets one corner a unit to the right of the object: at (2, 3) that is (3, 3).
        // Setting true again keeps the path that is already there.
        if (*on && !d.path) d.path = MovePathDef{{d.position + Vec2{1.0f, 0.0f}}};
        // This discards the corners, speed and type, so turning the path on again starts afresh.
        if (!*on) d.path.reset();
        return {};
      });
  // The accessors below dereference d.path without a test, so they must not be added for an object
  // that has none.
  if (!def.path) return;
  rows.Number<Def>("path.speed", [](auto& d) -> auto& { return d.path->speed; }, 0.0, MAX_MAGNITUDE, true);
  rows.Enum<PathType, Def>("path.pathType", [](auto& d) -> auto& { return d.path->pathType; });
  rows.Info<Def>("path.points", [](const Def& d) { return std::to_string(d.path->points.size()) + " corners"; });
}

// `member` finds the hinge within the definition, so the same two rows serve a plain hinge and the
// optional one of a rope. It is captured by value because the accessors are used after this call
// has returned.
template <class Def, class Member>
void HingeRows(ObjectRows& rows, std::string key, Member member) {
  rows.Pair<Def>(key + ".anchor", [member](auto& d) -> auto& { return member(d).anchor; }, false);
  rows.Pair<Def>(key + ".connectedAnchor", [member](auto& d) -> auto& { return member(d).connectedAnchor; }, false);
}

// {3, 5} becomes "3, 5", which ParseIndexList reads back; an empty list gives empty text.
std::string IndexListText(const std::vector<int>& list) {
  std::string text;
  for (int i : list) text += (text.empty() ? "" : ", ") + std::to_string(i);
  return text;
}

// Commas and spaces both end a number, so "3, 5", "3 5" and "3,,5" all give {3, 5}, and empty text
// gives an empty list. One word that is not a number fails the whole text. Order and duplicates
// are kept.
std::optional<std::vector<int>> ParseIndexList(std::string_view text) {
  std::vector<int> list;
  std::string word;
  // An empty word counts as success, which lets a comma followed by a space pass as one separator.
  // The word is cleared before the result is tested, ready for the next number.
  const auto flush = [&]() -> bool {
    if (word.empty()) return true;
    const std::optional<int> v = ParseInt(word);
    word.clear();
    if (!v) return false;
    list.push_back(*v);
    return true;
  };
  for (char c : text) {
    if (c == ',' || c == ' ') {
      if (!flush()) return std::nullopt;
    } else {
      word += c;
    }
  }
  // The last number has no separator after it, so it is still waiting in `word`.
  if (!flush()) return std::nullopt;
  return list;
}

// Writes the forms that SetBelow reads: none, starBox N or block N.
std::string BelowText(const RopeDef& rope) {
  if (!rope.below) return "none";
  return (rope.below->holder == BodyRefDef::Holder::StarBox ? "starBox " : "block ") + std::to_string(rope.below->index);
}

// Empty text means the same as none, and dropping the body drops its hinge too. Text that does not
// parse leaves the rope as it was.
Result<void> SetBelow(RopeDef& rope, std::string_view text) {
  if (text == "none" || text.empty()) {
    rope.below.reset();
    rope.belowHinge.reset();
    return {};
  }
  const size_t space = text.find(' ');
  const std::string_view word = text.substr(0, space);
  // "starBox 2" splits into the word and index 2. The missing space has to be tested first: npos +
  // 1 wraps to 0, so the whole text would be parsed as the number.
  const std::optional<int> index = space == std::string_view::npos ? std::nullopt : ParseInt(text.substr(space + 1));
  if ((word != "starBox" && word != "block") || !index) {
    return Error{"write none, starBox N or block N, not " + std::string(text)};
  }
  rope.below = BodyRefDef{word == "starBox" ? BodyRefDef::Holder::StarBox : BodyRefDef::Holder::Block, *index};
  return {};
}

}  // namespace

// VisitObject passes the definition in its own type and `if constexpr` picks the rows, so a branch
// can name members that other kinds lack. `def` only decides which rows apply; the accessors get
// their definition as a parameter.
std::vector<FieldSpec> ObjectFields(const LevelFile& level, ObjectRef ref) {
  ObjectRows rows(ref);
  VisitObject(level, ref, [&](const auto& def) {
    using Def = std::decay_t<decltype(def)>;
    // Draw areas, hints and ropes are handled first because they take no placement rows; the last
    // branch adds those for the other kinds.
    if constexpr (std::is_same_v<Def, DrawAreaDef>) {
      rows.Enum<AreaType, Def>("typeArea", [](auto& d) -> auto& { return d.typeArea; });
      rows.Enum<BlockType, Def>("colorArea", [](auto& d) -> auto& { return d.colorArea; });
      rows.Number<Def>("bounds.left", [](auto& d) -> auto& { return d.bounds.left; }, 0, 0);
      rows.Number<Def>("bounds.right", [](auto& d) -> auto& { return d.bounds.right; }, 0, 0);
      rows.Number<Def>("bounds.top", [](auto& d) -> auto& { return d.bounds.top; }, 0, 0);
      rows.Number<Def>("bounds.bottom", [](auto& d) -> auto& { return d.bounds.bottom; }, 0, 0);
    } else if constexpr (std::is_same_v<Def, HintLineDef>) {
      // The number follows from the line's place in the list, as RenumberHints sets it, so it is
      // shown without a setter.
      rows.Info<Def>("number", [](const Def& d) { return std::to_string(d.number); });
      rows.Bool<Def>("isTutorial", [](auto& d) -> auto& { return d.isTutorial; });
      rows.Info<Def>("points", [](const Def& d) { return std::to_string(d.points.size()) + " points"; });
    } else if constexpr (std::is_same_v<Def, RopeDef>) {
      rows.Info<Def>("nodes", [](const Def& d) { return std::to_string(d.nodes.size()) + " nodes"; });
      rows.Bool<Def>("useBendLimit", [](auto& d) -> auto& { return d.useBendLimit; });
      rows.Integer<Def>("bendLimit", [](auto& d) -> auto& { return d.bendLimit; }, 0, MAX_BEND_LIMIT);
      rows.Row<Def>("below", FieldKind::Text, [](const Def& d) { return BelowText(d); }, SetBelow);
      HingeRows<Def>(rows, "firstSegmentHinge", [](auto& d) -> auto& { return d.firstSegmentHinge; });
      // The accessor dereferences the optional hinge, so its rows are added only when the rope has
      // one.
      if (def.belowHinge) HingeRows<Def>(rows, "belowHinge", [](auto& d) -> auto& { return *d.belowHinge; });
      rows.Info<Def>("topHinges", [](const Def& d) { return std::to_string(d.topHinges.size()) + " hinges"; });
    } else {
      // The kind of a star box goes before the placement and `mat` after it, because the order of
      // these calls is the order of the rows.
      if constexpr (std::is_same_v<Def, StarBoxDef>) {
        rows.Enum<StarBoxKind, Def>("kind", [](auto& d) -> auto& { return d.kind; });
      }
      rows.Placement<Def>();
      // ShapeRows reads d.shape and would not compile for a definition without one, so the test
      // has to be made at compile time.
      if constexpr (HasShape<Def>) ShapeRows(rows, def);
      if constexpr (std::is_same_v<Def, GroundDef>) {
        rows.Info<Def>("points", [](const Def& d) { return std::to_string(d.points.size()) + " points"; });
      } else if constexpr (std::is_same_v<Def, StarBoxDef>) {
        rows.Enum<BlockMaterial, Def>("mat", [](auto& d) -> auto& { return d.mat; });
      } else if constexpr (std::is_same_v<Def, BlockDef>) {
        rows.Enum<BlockBody, Def>("bodyType", [](auto& d) -> auto& { return d.bodyType; });
        rows.Number<Def>("density", [](auto& d) -> auto& { return d.density; }, 0.0, MAX_MAGNITUDE, true);
        rows.Bool<Def>("isCutable", [](auto& d) -> auto& { return d.isCutable; });
        rows.Enum<GravityType, Def>("gravityType", [](auto& d) -> auto& { return d.gravityType; });
        rows.Enum<BlockMaterial, Def>("material", [](auto& d) -> auto& { return d.material; });
      } else if constexpr (std::is_same_v<Def, TNTDef>) {
        rows.Enum<BlockBody, Def>("bodyType", [](auto& d) -> auto& { return d.bodyType; });
        rows.Number<Def>("durable", [](auto& d) -> auto& { return d.durable; }, 0.0, MAX_MAGNITUDE, false, 1);
        rows.Number<Def>("radius", [](auto& d) -> auto& { return d.radius; }, 0.0, MAX_EXTENT, true);
        rows.Number<Def>("maxForce", [](auto& d) -> auto& { return d.maxForce; }, 0.0, MAX_MAGNITUDE, true, 1);
      } else if constexpr (std::is_same_v<Def, LaserDef>) {
        rows.Integer<Def>("bounceLimit", [](auto& d) -> auto& { return d.bounceLimit; }, 1, MAX_BOUNCE_LIMIT);
      } else if constexpr (std::is_same_v<Def, PipeDef>) {
        rows.Number<Def>("power", [](auto& d) -> auto& { return d.power; }, 0.0, MAX_MAGNITUDE, true, 0.5);
        rows.Number<Def>("width", [](auto& d) -> auto& { return d.width; }, 0.0, MAX_EXTENT, true);
      } else if constexpr (std::is_same_v<Def, DoorButtonDef>) {
        rows.Row<Def>(
            "doors", FieldKind::IndexList, [](const Def& d) { return IndexListText(d.doors); },
            [](Def& d, std::string_view text) -> Result<void> {
              // The whole list is parsed before it is assigned, so bad text leaves the old doors.
              // The numbers are positions in the level's `objects`, the same ones RemoveObjects
              // and PasteObjects keep up to date.
              const std::optional<std::vector<int>> list = ParseIndexList(text);
              if (!list) return Error{"write the doors' indexes in objects, such as 3, 5"};
              d.doors = *list;
              return {};
            });
      } else if constexpr (std::is_same_v<Def, LockDoorDef>) {
        rows.Bool<Def>("open", [](auto& d) -> auto& { return d.open; });
      } else if constexpr (std::is_same_v<Def, HookDef>) {
        rows.Number<Def>("radius", [](auto& d) -> auto& { return d.radius; }, 0.0, MAX_EXTENT, true);
        HingeRows<Def>(rows, "hinge", [](auto& d) -> auto& { return d.hinge; });
      } else if constexpr (std::is_same_v<Def, SpringControllerDef>) {
        rows.Number<Def>("bounce", [](auto& d) -> auto& { return d.bounce; }, 0.0, MAX_BOUNCE);
      }
      // Comes after the rows of the kind itself, and only for definitions that can hold a path;
      // whether this object has one is tested inside PathRows.
      if constexpr (HasMovePath<Def>) PathRows(rows, def);
    }
  });
  return rows.Take();
}

}  // namespace inkleap
