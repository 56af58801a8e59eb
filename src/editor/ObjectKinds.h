#pragma once
// The palette: every kind of object a level file knows, by the name the file gives it, and a new
// object of each kind placed at a point with settings that make sense on the field.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "editor/ObjectRef.h"
#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "play/format/LevelFile.h"

namespace inkleap {

// The kinds of the palette, in its order.
enum class PlaceKind {
  DrawArea,
  Ground,
  Star,
  Ghost,
  StarBox,
  StarBox_Pumpkin,
  DeliverZone,
  DeadZone,
  Collector,
  Block,
  Water,
  TNT,
  Laser,
  Pipe,
  MoveablePlatform,
  DoorButton,
  LockDoor,
  Hook,
  Rope,
  SpringController,
  Magnet,
  Coin,
  Hint,
};

// Every kind, in palette order.
std::span<const PlaceKind> PlaceKinds();
// The kind's name as level files write it ("DrawArea", "StarBox_Pumpkin"; "Collector" for the catch area).
std::string_view PlaceKindName(PlaceKind kind);
// The kind named `name`, or nothing.
std::optional<PlaceKind> PlaceKindOfName(std::string_view name);
// What the palette shows under the kind's tile ("Draw area", "Platform" ...).
std::string_view PlaceKindLabel(PlaceKind kind);
// The kind of an object of the level.
PlaceKind KindOf(const LevelFile& level, ObjectRef ref);

// Adds a new object of `kind` centred at `at` (world units) at the end of its holder and returns it.
// A door button works the nearest door of the level; a collector is refused when there is one.
Result<ObjectRef> PlaceObject(LevelFile& level, PlaceKind kind, Vec2 at);

// Adds a ground piece with the outline `worldPoints` (at least 3, either winding), placed at their
// centre; the points are kept counter-clockwise as the format wants.
Result<ObjectRef> PlaceGround(LevelFile& level, const std::vector<Vec2>& worldPoints);

}  // namespace inkleap
