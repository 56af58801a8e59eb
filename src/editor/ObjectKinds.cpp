/*
 * Keeps the table of palette kinds, translates between a kind, its file name and its label, and
 * creates new objects with starting values. PlaceObject and PlaceGround build a definition, append
 * it to the matching holder of the level content and return a reference to the new last entry.
 * Since they add at the end, existing indices stay valid, including the door indices that buttons
 * store. KindOf goes the other way, from a stored object back to its palette kind.
 */
#include "editor/ObjectKinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "editor/ObjectVisit.h"
#include "platform/geometry/Polygon.h"

namespace inkleap {

namespace {

struct KindInfo {
  PlaceKind kind;
  std::string_view name;
  std::string_view label;
};

// Rows must stand in the order of the PlaceKind enumerators, because PlaceKindName and
// PlaceKindLabel use the enum value as the index. A row out of place would give kinds the wrong
// name and label without any error.
constexpr std::array<KindInfo, 23> KINDS{{
    {PlaceKind::DrawArea, "DrawArea", "Draw area"},
    {PlaceKind::Ground, "Ground", "Ground"},
    {PlaceKind::Star, "Star", "Star"},
    {PlaceKind::Ghost, "Ghost", "Ghost"},
    {PlaceKind::StarBox, "StarBox", "Star box"},
    {PlaceKind::StarBox_Pumpkin, "StarBox_Pumpkin", "Pumpkin"},
    {PlaceKind::DeliverZone, "DeliverZone", "Delivery"},
    {PlaceKind::DeadZone, "DeadZone", "Dead zone"},
    {PlaceKind::Collector, "Collector", "Collector"},
    {PlaceKind::Block, "Block", "Block"},
    {PlaceKind::Water, "Water", "Water"},
    {PlaceKind::TNT, "TNT", "Crate"},
    {PlaceKind::Laser, "Laser", "Laser"},
    {PlaceKind::Pipe, "Pipe", "Fan"},
    {PlaceKind::MoveablePlatform, "MoveablePlatform", "Platform"},
    {PlaceKind::DoorButton, "DoorButton", "Button"},
    {PlaceKind::LockDoor, "LockDoor", "Door"},
    {PlaceKind::Hook, "Hook", "Hook"},
    {PlaceKind::Rope, "Rope", "Rope"},
    {PlaceKind::SpringController, "SpringController", "Spring"},
    {PlaceKind::Magnet, "Magnet", "Magnet"},
    {PlaceKind::Coin, "Coin", "Coin"},
    {PlaceKind::Hint, "Hint", "Hint line"},
}};

// Derived from KINDS at compile time, so the palette order cannot drift from the table. Its static
// storage also keeps the span from PlaceKinds valid for the whole run.
constexpr std::array<PlaceKind, KINDS.size()> ORDER = [] {
  std::array<PlaceKind, KINDS.size()> order{};
  for (size_t i = 0; i < KINDS.size(); ++i) order[i] = KINDS[i].kind;
  return order;
}();

// Counter-clockwise with y up, the same winding that PlaceGround enforces.
std::vector<Vec2> BoxOutline(Vec2 size) {
  const Vec2 h = size * 0.5f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

// The index in `objects` of the LockDoor nearest `at`, or nothing.
std::optional<int> NearestDoor(const LevelContent& content, Vec2 at) {
  // The index counts all entries of `objects`, not just doors: in a list of coin, door, laser the
  // door is 1. The strict comparison keeps the earlier of two equally near doors.
  std::optional<int> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < content.objects.size(); ++i) {
    const auto* door = std::get_if<LockDoorDef>(&content.objects[i]);
    if (!door) continue;
    const float d = Distance(door->position, at);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// `Def` is deduced from both the list and the value, so the two must agree exactly. That is why
// stars are wrapped in StarHolderEntry before the call.
template <class Def>
ObjectRef Append(std::vector<Def>& list, Def def, Holder holder) {
  list.push_back(std::move(def));
  return {holder, static_cast<int>(list.size()) - 1};
}

}  // namespace

std::span<const PlaceKind> PlaceKinds() { return ORDER; }

std::string_view PlaceKindName(PlaceKind kind) { return KINDS[static_cast<size_t>(kind)].name; }

std::string_view PlaceKindLabel(PlaceKind kind) { return KINDS[static_cast<size_t>(kind)].label; }

std::optional<PlaceKind> PlaceKindOfName(std::string_view name) {
  for (const KindInfo& info : KINDS) {
    if (info.name == name) return info.kind;
  }
  return std::nullopt;
}

// Expects a reference to an existing object; the star box index is used unchecked.
PlaceKind KindOf(const LevelFile& level, ObjectRef ref) {
  // Both star box kinds share one definition type, so the stored `kind` field has to tell them
  // apart rather than the type.
  if (ref.holder == Holder::StarBox) {
    return level.content.starBoxes[static_cast<size_t>(ref.index)].kind == StarBoxKind::StarBox_Pumpkin
               ? PlaceKind::StarBox_Pumpkin
               : PlaceKind::StarBox;
  }
  if (ref.holder == Holder::Collector) return PlaceKind::Collector;
  return VisitObject(level, ref, [](const auto& def) {
    using Def = std::decay_t<decltype(def)>;
    if constexpr (requires { Def::KIND; }) {
      // The result is dereferenced without a test, so the KIND of each definition type that gets
      // here must match a name in KINDS exactly.
      return *PlaceKindOfName(Def::KIND);
    } else {
      return PlaceKind::Collector;
    }
  });
}

Result<ObjectRef> PlaceObject(LevelFile& level, PlaceKind kind, Vec2 at) {
  LevelContent& c = level.content;
  // Kinds with a holder of their own return from this switch. The rest leave through `default` and
  // are built by the second switch as entries of the shared `objects` list.
  switch (kind) {
    case PlaceKind::DrawArea:
      // An area 2 wide and 1.2 high, centred on `at`.
      return Append(c.drawAreas,
                    DrawAreaDef{AreaType::Down, BlockType::None, {at.x - 1.0f, at.x + 1.0f, at.y + 0.6f, at.y - 0.6f}},
                    Holder::DrawArea);
    case PlaceKind::Ground:
      return Append(c.scenery, GroundDef{at, 0.0f, BoxOutline({2.0f, 0.4f})}, Holder::Ground);
    case PlaceKind::Star: return Append(c.stars, StarHolderEntry{StarDef{BlockType::None, at}}, Holder::Star);
    case PlaceKind::Ghost:
      return Append(c.stars, StarHolderEntry{GhostDef{BlockType::None, at, std::nullopt}}, Holder::Star);
    case PlaceKind::StarBox:
    case PlaceKind::StarBox_Pumpkin: {
      StarBoxDef box;
      box.kind = kind == PlaceKind::StarBox ? StarBoxKind::StarBox : StarBoxKind::StarBox_Pumpkin;
      box.position = at;
      box.shape = BoxShape{{0.7f, 0.7f}};
      return Append(c.starBoxes, box, Holder::StarBox);
    }
    case PlaceKind::DeliverZone:
      return Append(c.goals, DeliverZoneDef{BlockType::None, at, 0.0f, {1.2f, 0.8f}}, Holder::Goal);
    case PlaceKind::Collector:
      // The content has room for one collector only. Refusing before the assignment keeps the
      // existing one untouched.
      if (c.collector) return Error{"the level has a collector already"};
      c.collector = CollectorDef{at, {6.0f, 1.0f}};
      return ObjectRef{Holder::Collector, 0};
    case PlaceKind::Block: {
      BlockDef block;
      block.position = at;
      block.shape = BoxShape{{0.6f, 0.6f}};
      return Append(c.blocks, block, Holder::Block);
    }
    case PlaceKind::Hint: {
      HintLineDef hint;
      // Numbers start at 1: with two hints in the level, the new one gets 3.
      hint.number = static_cast<int>(c.hints.size()) + 1;
      hint.points = {at, at + Vec2{0.8f, 0.0f}};
      return Append(c.hints, hint, Holder::Hint);
    }
    default: break;
  }
  LevelObjectDef object;
  switch (kind) {
    case PlaceKind::DeadZone: object = DeadZoneDef{BlockType::None, at, 0.0f, {1.2f, 0.6f}}; break;
    case PlaceKind::Water: object = WaterDef{at, 0.0f, {2.0f, 1.2f}}; break;
    case PlaceKind::TNT: object = TNTDef{.position = at}; break;
    case PlaceKind::Laser: object = LaserDef{.position = at}; break;
    case PlaceKind::Pipe: object = PipeDef{.position = at}; break;
    case PlaceKind::MoveablePlatform: object = MoveablePlatformDef{.position = at}; break;
    case PlaceKind::DoorButton: {
      DoorButtonDef button{.position = at};
      // Stores the door's index in `objects`. The button itself is appended after the search, so
      // that index still fits. In a level without doors the list stays empty.
      if (const std::optional<int> door = NearestDoor(c, at)) button.doors.push_back(*door);
      object = button;
      break;
    }
    case PlaceKind::LockDoor: object = LockDoorDef{.position = at}; break;
    case PlaceKind::Hook: object = HookDef{.position = at}; break;
    // A rope has no position; its first node is at `at` and the second hangs 1.6 below.
    case PlaceKind::Rope: object = RopeDef{.nodes = {at, at + Vec2{0.0f, -1.6f}}}; break;
    case PlaceKind::SpringController: object = SpringControllerDef{.position = at}; break;
    case PlaceKind::Magnet: object = MagnetDef{.position = at}; break;
    // Coin is the catch-all, so a new PlaceKind without a case in either switch would be placed as
    // a coin.
    default: object = CoinDef{at}; break;
  }
  return Append(c.objects, object, Holder::Object);
}

Result<ObjectRef> PlaceGround(LevelFile& level, const std::vector<Vec2>& worldPoints) {
  if (worldPoints.size() < 3) return Error{"a ground piece needs at least 3 points"};
  Vec2 centre{};
  for (Vec2 p : worldPoints) centre += p;
  centre = centre / static_cast<float>(worldPoints.size());
  // The mean of the corners is rounded to tenths to give a tidy position: (0, 0), (1, 0), (0, 1)
  // average 0.333 on both axes, which becomes 0.3. The corners are then taken relative to the
  // rounded centre, so the outline stays where it was drawn.
  centre = {std::round(centre.x * 10.0f) / 10.0f, std::round(centre.y * 10.0f) / 10.0f};
  GroundDef ground{centre, 0.0f, {}};
  for (Vec2 p : worldPoints) ground.points.push_back(p - centre);
  // A negative signed area means clockwise corners; reversing the list flips the winding and
  // leaves the shape alone.
  if (SignedArea(ground.points) < 0.0f) std::reverse(ground.points.begin(), ground.points.end());
  return Append(level.content.scenery, ground, Holder::Ground);
}

}  // namespace inkleap
