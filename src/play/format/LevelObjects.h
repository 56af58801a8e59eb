#pragma once
// What a level file says about each object of a level's pristine content: plain values in world
// units (metres, y up) relative to the level's origin, rotations in degrees counter-clockwise.
// The level map builds scene objects from them; nothing here touches the engine.

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"
#include "play/format/MechanismObjects.h"

namespace inkleap {

// A draw area's stroke rectangle, as its four bound markers give it: the x of the left and right
// edges and the y of the top and bottom edges (world units).
struct DrawAreaBounds {
  float left = -1.0f;
  float right = 1.0f;
  float top = 1.0f;
  float bottom = -1.0f;

  bool operator==(const DrawAreaBounds&) const = default;
  // The same rectangle as min corner and size.
  Rect ToRect() const { return {left, bottom, right - left, top - bottom}; }
};

// A rectangle where the player may draw; its strokes take its colour class and gravity.
struct DrawAreaDef {
  static constexpr std::string_view KIND = "DrawArea";
  AreaType typeArea = AreaType::Down;
  BlockType colorArea = BlockType::None;
  DrawAreaBounds bounds;

  bool operator==(const DrawAreaDef&) const = default;
};

// A static ground piece of the "Static" scenery: an outline of local points (counter-clockwise,
// simple, concave allowed), placed at `position` and turned by `rotation` degrees.
struct GroundDef {
  static constexpr std::string_view KIND = "Ground";
  Vec2 position;
  float rotation = 0.0f;
  std::vector<Vec2> points;

  bool operator==(const GroundDef&) const = default;
};

// A collectible star: a stroke or block of its colour class, or any star box, collects it.
struct StarDef {
  static constexpr std::string_view KIND = "Star";
  BlockType type = BlockType::None;
  Vec2 position;

  bool operator==(const StarDef&) const = default;
};

// A star floating along an optional path, collected only by a level block of its colour class.
struct GhostDef {
  static constexpr std::string_view KIND = "Ghost";
  BlockType type = BlockType::None;
  Vec2 position;
  std::optional<MovePathDef> path;

  bool operator==(const GhostDef&) const = default;
};

// The stars holder ("StarHolder") takes stars and ghosts, in child order.
using StarHolderEntry = std::variant<StarDef, GhostDef>;

// Collider shapes of a body, in its local space.
struct BoxShape {
  static constexpr std::string_view KIND = "Box";
  Vec2 size{0.8f, 0.8f};
  bool operator==(const BoxShape&) const = default;
};
struct CircleShape {
  static constexpr std::string_view KIND = "Circle";
  float radius = 0.4f;
  bool operator==(const CircleShape&) const = default;
};
// A simple, counter-clockwise outline; concave outlines are split into convex pieces by physics.
struct PolygonShape {
  static constexpr std::string_view KIND = "Polygon";
  std::vector<Vec2> points;
  bool operator==(const PolygonShape&) const = default;
};
using ShapeDef = std::variant<BoxShape, CircleShape, PolygonShape>;

// A dynamic box carrying a star; it pops after resting a second in a delivery zone of its colour.
struct StarBoxDef {
  StarBoxKind kind = StarBoxKind::StarBox;
  BlockType type = BlockType::None;
  Vec2 position;
  float rotation = 0.0f;
  ShapeDef shape = BoxShape{};
  BlockMaterial mat = BlockMaterial::Plastic;

  bool operator==(const StarBoxDef&) const = default;
};

// A level block ("Slice-able Objects" holder): a solid shape of a colour class. Strokes, stars and
// dead zones of its class react to it; in the drop-mass goal the collector weighs it. Its mass is
// the shape's area times `density`.
struct BlockDef {
  static constexpr std::string_view KIND = "Block";
  BlockType type = BlockType::None;
  Vec2 position;
  float rotation = 0.0f;
  ShapeDef shape = BoxShape{};
  BlockBody bodyType = BlockBody::Dynamic;
  float density = 1.0f;  // kg per square unit
  // Drawn without an outline when true; with one (a rim in its shade) when false.
  bool isCutable = true;
  // The direction it falls in; any other than Down is its own pull, not the world's gravity.
  GravityType gravityType = GravityType::Down;
  // How it behaves in water.
  BlockMaterial material = BlockMaterial::Plastic;

  bool operator==(const BlockDef&) const = default;
};

// The coloured area ("Goal" holder) a star box of its colour must rest in; `size` is its trigger box.
struct DeliverZoneDef {
  static constexpr std::string_view KIND = "DeliverZone";
  BlockType type = BlockType::None;
  Vec2 position;
  float rotation = 0.0f;
  Vec2 size{1.0f, 1.0f};

  bool operator==(const DeliverZoneDef&) const = default;
};

// An area that destroys blocks, strokes and star boxes of its colour class; `size` is its box.
struct DeadZoneDef {
  static constexpr std::string_view KIND = "DeadZone";
  BlockType type = BlockType::None;
  Vec2 position;
  float rotation = 0.0f;
  Vec2 size{1.0f, 1.0f};

  bool operator==(const DeadZoneDef&) const = default;
};

// A decorative coin that hides when a body touches it.
struct CoinDef {
  static constexpr std::string_view KIND = "Coin";
  Vec2 position;

  bool operator==(const CoinDef&) const = default;
};

// A body of water: a trigger box tagged "Underwater". Blocks and star boxes in it take the drag
// and gravity scale of their material.
struct WaterDef {
  static constexpr std::string_view KIND = "Water";
  Vec2 position;
  float rotation = 0.0f;
  Vec2 size{6.0f, 2.0f};

  bool operator==(const WaterDef&) const = default;
};

// An explosive crate: an impact whose squared relative speed exceeds `durable` sets it off; its
// blast pushes bodies within `radius` away (peak `maxForce` newtons) and sets off the crates there.
struct TNTDef {
  static constexpr std::string_view KIND = "TNT";
  Vec2 position;
  float rotation = 0.0f;
  Vec2 size{0.6f, 0.6f};
  BlockBody bodyType = BlockBody::Dynamic;
  float durable = 5.0f;   // (units/s)²
  float radius = 2.0f;    // units
  float maxForce = 20.0f;  // newtons

  bool operator==(const TNTDef&) const = default;
};

// Loose objects of the content, outside the level map's named holders. A new object kind is one
// more alternative here (with its reader, writer and checks).
using LevelObjectDef = std::variant<DeadZoneDef, CoinDef, WaterDef, TNTDef, LaserDef, PipeDef, MoveablePlatformDef,
                                    DoorButtonDef, LockDoorDef, HookDef, RopeDef, SpringControllerDef, MagnetDef>;

// Where the level's catch area sits: the box under the level that blocks and strokes fall into.
struct CollectorDef {
  Vec2 position{0.0f, -5.5f};
  Vec2 size{6.0f, 1.0f};

  bool operator==(const CollectorDef&) const = default;
};

// One solution line ("Hint" holder): world points in drawing order; `number` is its badge (from 1).
struct HintLineDef {
  static constexpr std::string_view KIND = "Hint";
  int number = 1;
  bool isTutorial = false;
  std::vector<Vec2> points;

  bool operator==(const HintLineDef&) const = default;
};

}  // namespace inkleap
