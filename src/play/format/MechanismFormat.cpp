// JSON <-> the mechanism kinds of a level's `objects`. Optional fields fall back to the kind's
// defaults when read; the writers write every field, so a rewritten file says what the game uses.

#include <cmath>
#include <cstdlib>

#include "play/format/MechanismFormat_internal.h"

namespace inkleap {
namespace {

// A float as the double with the same shortest text; whole numbers without a fraction.
Json Number(float value) {
  // LevelWriter.cpp has a function of its own with this body. The two have to change together, or
  // numbers of mechanisms and of other kinds would be written differently in one file.
  constexpr float WHOLE_LIMIT = 1e7f;
  // The limit also keeps the cast in range, and NaN or an infinity falls through to the line
  // below. 4.0f gives 4.
  if (std::fabs(value) < WHOLE_LIMIT && value == std::trunc(value)) return static_cast<int64_t>(value);
  return std::strtod(FormatNumber(value).c_str(), nullptr);
}

Json Point(Vec2 p) { return Json::array({Number(p.x), Number(p.y)}); }

Json Points(const std::vector<Vec2>& points) {
  Json array = Json::array();
  for (Vec2 p : points) array.push_back(Point(p));
  return array;
}

// Falls back only when the field is absent; a field that is present but malformed still goes to
// Point.
Vec2 PointOr(const ObjectReader& r, std::string_view key, Vec2 fallback) { return r.Has(key) ? r.Point(key) : fallback; }

int IntOr(const ObjectReader& r, std::string_view key, int fallback) { return r.Has(key) ? r.Int(key) : fallback; }

// Each field falls back on its own, so an object with just "anchor" keeps the fallback's
// connectedAnchor. Callers pass different fallbacks: the kind's own default hinge, or a blank
// HingeDef.
HingeDef ReadHinge(const Json& value, const JsonPath& path, HingeDef fallback) {
  const ObjectReader r(value, path, {"anchor", "connectedAnchor"});
  return {.anchor = PointOr(r, "anchor", fallback.anchor),
          .connectedAnchor = PointOr(r, "connectedAnchor", fallback.connectedAnchor)};
}

Json WriteHinge(const HingeDef& hinge) {
  Json j;
  j["anchor"] = Point(hinge.anchor);
  j["connectedAnchor"] = Point(hinge.connectedAnchor);
  return j;
}

// The ghost's path is read by a like-named function in LevelReader.cpp with the same fields and
// defaults; a field added to one belongs in the other, as MovePathDef is shared.
MovePathDef ReadMovePath(const Json& value, const JsonPath& path) {
  const ObjectReader r(value, path, {"points", "speed", "pathType"});
  const MovePathDef defaults;
  return {.points = r.Points("points"),
          .speed = r.FloatOr("speed", defaults.speed),
          .pathType = r.EnumOr("pathType", defaults.pathType)};
}

// `{"starBox": i}` or `{"block": i}`.
BodyRefDef ReadBodyRef(const Json& value, const JsonPath& path) {
  const ObjectReader r(value, path, {"starBox", "block"});
  // The two tests are equal when both keys are present and when neither is, so one comparison
  // refuses both cases.
  if (r.Has("starBox") == r.Has("block")) Fail(path, "names one body: either \"starBox\" or \"block\"");
  if (r.Has("starBox")) return {.holder = BodyRefDef::Holder::StarBox, .index = r.Int("starBox")};
  // With "starBox" ruled out, "block" must be present. The index isn't compared with the holder
  // here; CheckRope does that against the whole content.
  return {.holder = BodyRefDef::Holder::Block, .index = r.Int("block")};
}

Json WriteMovePath(const MovePathDef& move) {
  Json path;
  path["points"] = Points(move.points);
  path["speed"] = Number(move.speed);
  path["pathType"] = std::string(EnumName(move.pathType));
  return path;
}

}  // namespace

// The unnamed third parameter is the matched kind. It isn't used, but the signature has to fit
// KindReader's function pointer in LevelReader.cpp.
LevelObjectDef ReadLaser(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "position", "rotation", "bounceLimit"});
  const LaserDef defaults;
  return LaserDef{.position = r.Point("position"),
                  .rotation = r.FloatOr("rotation", 0.0f),
                  .bounceLimit = IntOr(r, "bounceLimit", defaults.bounceLimit)};
}

LevelObjectDef ReadPipe(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "position", "rotation", "power", "width"});
  const PipeDef defaults;
  return PipeDef{.position = r.Point("position"),
                 .rotation = r.FloatOr("rotation", 0.0f),
                 .power = r.FloatOr("power", defaults.power),
                 .width = r.FloatOr("width", defaults.width)};
}

LevelObjectDef ReadMoveablePlatform(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "position", "rotation", "size", "path"});
  MoveablePlatformDef platform{.position = r.Point("position"),
                               .rotation = r.FloatOr("rotation", 0.0f),
                               .size = PointOr(r, "size", MoveablePlatformDef{}.size),
                               .path = std::nullopt};
  if (r.Has("path")) platform.path = ReadMovePath(r.Get("path"), r.PathOf("path"));
  return platform;
}

LevelObjectDef ReadDoorButton(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "type", "position", "rotation", "doors"});
  DoorButtonDef button{.type = r.Enum<BlockType>("type"),
                       .position = r.Point("position"),
                       .rotation = r.FloatOr("rotation", 0.0f),
                       .doors = {}};
  // "doors" is required but may be [] as far as the reader goes; CheckDoors refuses the empty
  // list.
  const Json& doors = ReadArray(r.Get("doors"), r.PathOf("doors"));
  // The numbers are taken as they are: a button can stand before its door in `objects`, so whether
  // the index leads to a door can't be known until the holder is read. The path with i names the
  // faulty entry.
  for (size_t i = 0; i < doors.size(); ++i) button.doors.push_back(ReadInt(doors[i], r.PathOf("doors").Index(i)));
  return button;
}

LevelObjectDef ReadLockDoor(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "type", "position", "rotation", "size", "open"});
  return LockDoorDef{.type = r.Enum<BlockType>("type"),
                     .position = r.Point("position"),
                     .rotation = r.FloatOr("rotation", 0.0f),
                     .size = PointOr(r, "size", LockDoorDef{}.size),
                     .open = r.BoolOr("open", false)};
}

LevelObjectDef ReadHook(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "position", "radius", "hinge"});
  const HookDef defaults;
  // Without "hinge" the default hinge is taken whole; with it, only the fields left out are filled
  // from the default.
  return HookDef{.position = r.Point("position"),
                 .radius = r.FloatOr("radius", defaults.radius),
                 .hinge = r.Has("hinge") ? ReadHinge(r.Get("hinge"), r.PathOf("hinge"), defaults.hinge) : defaults.hinge};
}

LevelObjectDef ReadRope(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path,
                       {"kind", "nodes", "useBendLimit", "bendLimit", "below", "firstSegmentHinge", "belowHinge",
                        "topHinges"});
  const RopeDef defaults;
  // A rope has no position of its own, its nodes place it. The optional parts start as absent or
  // as RopeDef's defaults and are replaced below where the document has them.
  RopeDef rope{.nodes = r.Points("nodes"),
               .useBendLimit = r.BoolOr("useBendLimit", defaults.useBendLimit),
               .bendLimit = IntOr(r, "bendLimit", defaults.bendLimit),
               .below = std::nullopt,
               .firstSegmentHinge = defaults.firstSegmentHinge,
               .belowHinge = std::nullopt,
               .topHinges = defaults.topHinges};
  if (r.Has("below")) rope.below = ReadBodyRef(r.Get("below"), r.PathOf("below"));
  if (r.Has("firstSegmentHinge")) {
    rope.firstSegmentHinge =
        ReadHinge(r.Get("firstSegmentHinge"), r.PathOf("firstSegmentHinge"), defaults.firstSegmentHinge);
  }
  // The fallback is a blank HingeDef, since the rope starts with no belowHinge to borrow from.
  if (r.Has("belowHinge")) rope.belowHinge = ReadHinge(r.Get("belowHinge"), r.PathOf("belowHinge"), HingeDef{});
  if (r.Has("topHinges")) {
    // The list given replaces the default one instead of adding to it. Two entries give two
    // hinges; [] gives none, which CheckRope refuses.
    rope.topHinges.clear();
    const Json& hinges = ReadArray(r.Get("topHinges"), r.PathOf("topHinges"));
    for (size_t i = 0; i < hinges.size(); ++i) {
      // Entries fall back to a blank HingeDef and not to the default top hinges, so {} stands for
      // HingeDef{}.
      rope.topHinges.push_back(ReadHinge(hinges[i], r.PathOf("topHinges").Index(i), HingeDef{}));
    }
  }
  return rope;
}

LevelObjectDef ReadSpringController(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "position", "rotation", "size", "bounce"});
  const SpringControllerDef defaults;
  return SpringControllerDef{.position = r.Point("position"),
                             .rotation = r.FloatOr("rotation", 0.0f),
                             .size = PointOr(r, "size", defaults.size),
                             .bounce = r.FloatOr("bounce", defaults.bounce)};
}

LevelObjectDef ReadMagnet(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "position", "rotation", "size"});
  return MagnetDef{.position = r.Point("position"),
                   .rotation = r.FloatOr("rotation", 0.0f),
                   .size = PointOr(r, "size", MagnetDef{}.size)};
}

// The Write functions from here on stand outside the unnamed namespace, because the visitor in
// LevelWriter.cpp calls them for the kind it finds in `objects`.
Json Write(const LaserDef& laser) {
  Json j;
  j["kind"] = LaserDef::KIND;
  j["position"] = Point(laser.position);
  j["rotation"] = Number(laser.rotation);
  j["bounceLimit"] = laser.bounceLimit;
  return j;
}

Json Write(const PipeDef& pipe) {
  Json j;
  j["kind"] = PipeDef::KIND;
  j["position"] = Point(pipe.position);
  j["rotation"] = Number(pipe.rotation);
  j["power"] = Number(pipe.power);
  j["width"] = Number(pipe.width);
  return j;
}

Json Write(const MoveablePlatformDef& platform) {
  Json j;
  j["kind"] = MoveablePlatformDef::KIND;
  j["position"] = Point(platform.position);
  j["rotation"] = Number(platform.rotation);
  j["size"] = Point(platform.size);
  if (platform.path) j["path"] = WriteMovePath(*platform.path);
  return j;
}

Json Write(const DoorButtonDef& button) {
  Json j;
  j["kind"] = DoorButtonDef::KIND;
  j["type"] = std::string(EnumName(button.type));
  j["position"] = Point(button.position);
  j["rotation"] = Number(button.rotation);
  // The indices are written unchanged. They stay right because WriteHolder keeps each object at
  // its position in `objects`.
  j["doors"] = button.doors;
  return j;
}

Json Write(const LockDoorDef& door) {
  Json j;
  j["kind"] = LockDoorDef::KIND;
  j["type"] = std::string(EnumName(door.type));
  j["position"] = Point(door.position);
  j["rotation"] = Number(door.rotation);
  j["size"] = Point(door.size);
  j["open"] = door.open;
  return j;
}

Json Write(const HookDef& hook) {
  Json j;
  j["kind"] = HookDef::KIND;
  j["position"] = Point(hook.position);
  j["radius"] = Number(hook.radius);
  j["hinge"] = WriteHinge(hook.hinge);
  return j;
}

Json Write(const RopeDef& rope) {
  Json j;
  j["kind"] = RopeDef::KIND;
  j["nodes"] = Points(rope.nodes);
  j["useBendLimit"] = rope.useBendLimit;
  j["bendLimit"] = rope.bendLimit;
  if (rope.below) {
    Json below;
    // One key is written, chosen by the holder, as ReadBodyRef refuses both keys or none: index 2
    // in blocks gives {"block": 2}.
    below[rope.below->holder == BodyRefDef::Holder::StarBox ? "starBox" : "block"] = rope.below->index;
    j["below"] = below;
  }
  j["firstSegmentHinge"] = WriteHinge(rope.firstSegmentHinge);
  if (rope.belowHinge) j["belowHinge"] = WriteHinge(*rope.belowHinge);
  // Written even when empty: leaving the key out would bring back the default hinges on reading,
  // whereas [] keeps the list empty.
  Json top = Json::array();
  for (const HingeDef& hinge : rope.topHinges) top.push_back(WriteHinge(hinge));
  j["topHinges"] = top;
  return j;
}

Json Write(const SpringControllerDef& spring) {
  Json j;
  j["kind"] = SpringControllerDef::KIND;
  j["position"] = Point(spring.position);
  j["rotation"] = Number(spring.rotation);
  j["size"] = Point(spring.size);
  j["bounce"] = Number(spring.bounce);
  return j;
}

Json Write(const MagnetDef& magnet) {
  Json j;
  j["kind"] = MagnetDef::KIND;
  j["position"] = Point(magnet.position);
  j["rotation"] = Number(magnet.rotation);
  // Written even when it equals the default, so a later change of MagnetDef's default leaves this
  // file's magnets as they are.
  j["size"] = Point(magnet.size);
  return j;
}

}  // namespace inkleap
