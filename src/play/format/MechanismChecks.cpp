// The content checks of the mechanism kinds: ranges, sizes and references to other objects.

#include <cmath>
#include <string>
#include <type_traits>

#include "platform/geometry/Polygon.h"
#include "play/format/LevelLimits.h"
#include "play/format/MechanismFormat_internal.h"
#include "play/format/ValueChecks_internal.h"

namespace inkleap {
namespace {

// Most hits a beam may count; more would only cost time.
constexpr int MAX_BOUNCE_LIMIT = 100;
// A rope shorter than this has no segment.
constexpr float MIN_ROPE_LENGTH = 0.2f;
// Most hinges holding a rope's top hook.
constexpr size_t MAX_TOP_HINGES = 8;

// Checks only that both pins are finite numbers. They are offsets in a body's own space, so the
// field bounds don't apply to them.
void Hinge(const JsonPath& path, const HingeDef& hinge) {
  CheckFinite(path.Field("anchor"), hinge.anchor);
  CheckFinite(path.Field("connectedAnchor"), hinge.connectedAnchor);
}

// Position and rotation, which every placed mechanism has.
template <class Def>
void Placement(const JsonPath& path, const Def& def, const PointCheck& inside) {
  // `inside` is the caller's field check, lent as a function so that this file needn't know the
  // bounds itself.
  inside(path.Field("position"), def.position);
  CheckRotation(path.Field("rotation"), def.rotation);
}

// Checks that the button lists at least one door and that each index names a LockDoor in the
// content's `objects`. The whole list is already read, so a button may name a door that comes
// after it. The same door listed twice passes.
void CheckDoors(const JsonPath& path, const DoorButtonDef& button, const LevelContent& content) {
  const JsonPath doors = path.Field("doors");
  if (button.doors.empty()) Fail(doors, "a button needs at least one door to open or close");
  for (size_t i = 0; i < button.doors.size(); ++i) {
    const int index = button.doors[i];
    // The order of the tests matters: the range is settled before the index is cast and used, so a
    // negative number never becomes a huge `size_t`. With 2 objects, index 2 stops at the size
    // test; index 1 goes on to the kind test and fails if that entry is, say, a Coin.
    if (index < 0 || index >= static_cast<int>(content.objects.size()) ||
        !std::holds_alternative<LockDoorDef>(content.objects[static_cast<size_t>(index)])) {
      Fail(doors.Index(i), "objects[" + std::to_string(index) + "] is no LockDoor");
    }
  }
}

// Checks the node count first, then each node, then the length, and last the hinges and the body
// below. Each step leans on the one before: the loop over nodes is bounded by the count, and the
// length is summed from points that have passed.
void CheckRope(const JsonPath& path, const RopeDef& rope, const LevelContent& content, const PointCheck& inside) {
  const JsonPath nodes = path.Field("nodes");
  if (rope.nodes.size() < 2) Fail(nodes, "a rope needs at least 2 nodes, found " + std::to_string(rope.nodes.size()));
  if (rope.nodes.size() > MAX_ROPE_NODES) {
    Fail(nodes, "a rope has at most " + std::to_string(MAX_ROPE_NODES) + " nodes, found " +
                    std::to_string(rope.nodes.size()));
  }
  for (size_t i = 0; i < rope.nodes.size(); ++i) inside(nodes.Index(i), rope.nodes[i]);
  const float length = PolylineLength(rope.nodes, false);
  // The node count alone doesn't rule out a rope without extent: two nodes on the same spot have
  // length 0 and fail here.
  if (length < MIN_ROPE_LENGTH) {
    Fail(nodes, "the rope is shorter than " + FormatNumber(MIN_ROPE_LENGTH) + " units");
  }
  // Every few tenths of a unit is a hinged segment, so the length is what the physics pays for.
  if (length > MAX_ROPE_LENGTH) {
    Fail(nodes, "the rope is " + FormatNumber(length) + " units long; a rope is at most " +
                    FormatNumber(MAX_ROPE_LENGTH));
  }
  // Checked even when `useBendLimit` is false, so a file can't carry a bad angle that shows up
  // once the limit is switched on.
  CheckRange(path.Field("bendLimit"), rope.bendLimit, 0, 180);
  if (rope.below) {
    // The holder decides which list the index counts into, and the message names the same list.
    // With 2 star boxes, index 2 fails at `below.starBox` with "there is no starBoxes[2]".
    const bool box = rope.below->holder == BodyRefDef::Holder::StarBox;
    const size_t count = box ? content.starBoxes.size() : content.blocks.size();
    if (rope.below->index < 0 || rope.below->index >= static_cast<int>(count)) {
      Fail(path.Field("below").Field(box ? "starBox" : "block"),
           "there is no " + std::string(box ? "starBoxes" : "blocks") + "[" + std::to_string(rope.below->index) + "]");
    }
  } else if (rope.belowHinge) {
    // A hinge on the body below makes sense only with such a body. The reverse is allowed: a rope
    // with `below` and no `belowHinge` passes.
    Fail(path.Field("belowHinge"), "the rope has no body below to carry this hinge");
  }
  Hinge(path.Field("firstSegmentHinge"), rope.firstSegmentHinge);
  if (rope.belowHinge) Hinge(path.Field("belowHinge"), *rope.belowHinge);
  // The last of these hinges holds the rope's top segment, so the list can't be empty.
  if (rope.topHinges.empty()) Fail(path.Field("topHinges"), "the top hook needs a hinge to hold the rope");
  if (rope.topHinges.size() > MAX_TOP_HINGES) {
    Fail(path.Field("topHinges"), "the top hook has at most " + std::to_string(MAX_TOP_HINGES) + " hinges");
  }
  for (size_t i = 0; i < rope.topHinges.size(); ++i) Hinge(path.Field("topHinges").Index(i), rope.topHinges[i]);
}

}  // namespace

// Picks the checks by the object's type through the variant. A new mechanism kind needs its own
// branch here, because a type without one passes unchecked, as DeadZoneDef, CoinDef, WaterDef and
// TNTDef do.
void CheckMechanism(const JsonPath& path, const LevelObjectDef& object, const LevelContent& content,
                    const PointCheck& inside, const PathCheck& movePath) {
  std::visit(
      [&](const auto& def) {
        using Def = std::decay_t<decltype(def)>;
        // `if constexpr` is needed, not a plain `if`: the lambda is compiled once per alternative,
        // and a branch for another type would name fields this one doesn't have.
        if constexpr (std::is_same_v<Def, LaserDef>) {
          Placement(path, def, inside);
          CheckRange(path.Field("bounceLimit"), def.bounceLimit, 1, MAX_BOUNCE_LIMIT);
        } else if constexpr (std::is_same_v<Def, PipeDef>) {
          Placement(path, def, inside);
          CheckPositive(path.Field("power"), def.power);
          CheckExtent(path.Field("width"), def.width);
        } else if constexpr (std::is_same_v<Def, MoveablePlatformDef>) {
          Placement(path, def, inside);
          CheckSize(path.Field("size"), def.size);
          // The path starts from the platform's own position, which isn't among its points, so it
          // is passed along.
          if (def.path) movePath(path.Field("path"), def.position, *def.path);
        } else if constexpr (std::is_same_v<Def, DoorButtonDef>) {
          Placement(path, def, inside);
          CheckDoors(path, def, content);
        } else if constexpr (std::is_same_v<Def, LockDoorDef> || std::is_same_v<Def, MagnetDef>) {
          Placement(path, def, inside);
          CheckSize(path.Field("size"), def.size);
        } else if constexpr (std::is_same_v<Def, HookDef>) {
          // A hook has no rotation, so it can't go through Placement.
          inside(path.Field("position"), def.position);
          CheckExtent(path.Field("radius"), def.radius);
          Hinge(path.Field("hinge"), def.hinge);
        } else if constexpr (std::is_same_v<Def, RopeDef>) {
          // A rope has no position of its own; its nodes place it, and CheckRope tests each of
          // them.
          CheckRope(path, def, content, inside);
        } else if constexpr (std::is_same_v<Def, SpringControllerDef>) {
          Placement(path, def, inside);
          CheckSize(path.Field("size"), def.size);
          // Unlike a fan's power, a bounce of 0 is allowed.
          CheckFromZero(path.Field("bounce"), def.bounce, MAX_BOUNCE);
        }
      },
      object);
}

}  // namespace inkleap
