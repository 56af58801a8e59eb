#pragma once
// What a level file says about the moving and interactive parts of a level: lasers, fans, moving
// platforms, buttons and doors, hooks, ropes, springs and magnets. World units relative to the
// level's origin, rotations in degrees counter-clockwise; they sit in the content's `objects`.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

// A closed path a moving object travels: from its own position through `points` (world corners,
// in order) and back, at `speed` units per second.
struct MovePathDef {
  std::vector<Vec2> points;
  float speed = 3.0f;
  PathType pathType = PathType::CatmullRom;

  bool operator==(const MovePathDef&) const = default;
};

// The two pins of a hinge: `anchor` in its own object's space, `connectedAnchor` in the connected
// body's space (world space when it is hinged to the world).
struct HingeDef {
  Vec2 anchor{};
  Vec2 connectedAnchor{};

  bool operator==(const HingeDef&) const = default;
};

// A laser emitter: its beam leaves along its right axis and bounces up to `bounceLimit` times.
struct LaserDef {
  static constexpr std::string_view KIND = "Laser";
  Vec2 position{};
  float rotation = 0.0f;
  int bounceLimit = 10;

  bool operator==(const LaserDef&) const = default;
};

// A fan blowing along its right axis: an air column to the first obstacle, `width` across, pushing
// with 2 x `power` newtons.
struct PipeDef {
  static constexpr std::string_view KIND = "Pipe";
  Vec2 position{};
  float rotation = 0.0f;
  float power = 5.0f;
  float width = 0.5f;

  bool operator==(const PipeDef&) const = default;
};

// A solid bar of `size` that travels its closed path (none: it stays where it is), carrying what
// rests on it.
struct MoveablePlatformDef {
  static constexpr std::string_view KIND = "MoveablePlatform";
  Vec2 position{};
  float rotation = 0.0f;
  Vec2 size{1.2f, 0.25f};
  std::optional<MovePathDef> path = std::nullopt;

  bool operator==(const MoveablePlatformDef&) const = default;
};

// A button pressed once by a block, stroke or star box; it toggles the doors it lists (indexes of
// LockDoor entries of the content's `objects`).
struct DoorButtonDef {
  static constexpr std::string_view KIND = "DoorButton";
  BlockType type = BlockType::None;
  Vec2 position{};
  float rotation = 0.0f;
  std::vector<int> doors{};

  bool operator==(const DoorButtonDef&) const = default;
};

// A door of `size` that is solid while closed; `open` is its state at the start.
struct LockDoorDef {
  static constexpr std::string_view KIND = "LockDoor";
  BlockType type = BlockType::None;
  Vec2 position{};
  float rotation = 0.0f;
  Vec2 size{0.25f, 1.5f};
  bool open = false;

  bool operator==(const LockDoorDef&) const = default;
};

// A fixed pin with a catch area of `radius`: a stroke, block, star box or ground entering it is
// hinged to it by `hinge`.
struct HookDef {
  static constexpr std::string_view KIND = "Hook";
  Vec2 position{};
  float radius = 0.3f;
  HingeDef hinge{};

  bool operator==(const HookDef&) const = default;
};

// A body of another holder, by its index there.
struct BodyRefDef {
  enum class Holder { StarBox, Block };
  Holder holder = Holder::StarBox;
  int index = 0;

  bool operator==(const BodyRefDef&) const = default;
};

// A rope of hinged segments from its top hook at `nodes.front()` along `nodes` to its end, where
// the body `below` (if any) hangs. The hinges' pins are kept as authored.
struct RopeDef {
  static constexpr std::string_view KIND = "Rope";
  std::vector<Vec2> nodes{{-3.0f, 0.0f}, {3.0f, 0.0f}};
  bool useBendLimit = true;
  int bendLimit = 45;  // degrees each segment may turn against the next
  std::optional<BodyRefDef> below = std::nullopt;
  // The hinge of the segment at the end, to the body below.
  HingeDef firstSegmentHinge{{0.0f, -0.2f}, {0.0f, 0.0f}};
  // A hinge on the body below, back to the end segment.
  std::optional<HingeDef> belowHinge = std::nullopt;
  // The hinges on the top hook; the last one holds the rope's top segment.
  std::vector<HingeDef> topHinges{HingeDef{{0.0f, 0.0f}, {0.0f, 0.2f}}};

  bool operator==(const RopeDef&) const = default;
};

// A springy pad of `size` that bounces what lands on it.
struct SpringControllerDef {
  static constexpr std::string_view KIND = "SpringController";
  Vec2 position{};
  float rotation = 0.0f;
  Vec2 size{1.0f, 0.25f};
  float bounce = 1.0f;  // restitution of the pad

  bool operator==(const SpringControllerDef&) const = default;
};

// An area of `size` that stops strokes, blocks and ground dead where it catches them.
struct MagnetDef {
  static constexpr std::string_view KIND = "Magnet";
  Vec2 position{};
  float rotation = 0.0f;
  Vec2 size{1.0f, 1.0f};

  bool operator==(const MagnetDef&) const = default;
};

}  // namespace inkleap
