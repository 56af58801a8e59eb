// JSON document -> LevelFile. Only the document's shape is checked here (fields, types, names);
// values and references are CheckLevel's.

#include <algorithm>
#include <span>

#include "play/format/LevelFormat_internal.h"
#include "play/format/MechanismFormat_internal.h"

namespace inkleap {
namespace {

// How one kind of holder entry is read: its "kind" name and its reader.
template <class Entry>
struct KindReader {
  // Compared whole with the document's "kind". The tables below are constexpr, so the view must
  // point at text with static storage, such as a literal or a KIND constant.
  std::string_view kind;
  // A plain function pointer, so each reader needs exactly this signature. The matched name is
  // handed over as the third argument so that one reader can serve several names; ReadStarBox uses
  // it, the other readers leave it unnamed.
  Entry (*read)(const Json& value, const JsonPath& path, std::string_view kind);
};

// The entries of the holder `key` of the content (absent means empty), each read by its kind.
template <class Entry>
std::vector<Entry> ReadHolder(const ObjectReader& content, std::string_view key,
                              std::span<const KindReader<Entry>> kinds) {
  // Entries are appended in array order and none is skipped, so position i here is position i in
  // the document. Button doors and a rope's body below refer to other entries by that position.
  std::vector<Entry> entries;
  if (!content.Has(key)) return entries;
  const JsonPath holderPath = content.PathOf(key);
  const Json& array = ReadArray(content.Get(key), holderPath);
  for (size_t i = 0; i < array.size(); ++i) {
    const JsonPath path = holderPath.Index(i);
    const JsonPath kindPath = path.Field("kind");
    // The kind is taken from the raw value before any ObjectReader exists, because the set of
    // permitted fields differs from kind to kind.
    const std::string kind = ReadString(Discriminator(array[i], path, "kind"), kindPath);
    const KindReader<Entry>* reader = nullptr;
    std::vector<std::string_view> names;
    for (const KindReader<Entry>& candidate : kinds) {
      names.push_back(candidate.kind);
      if (candidate.kind == kind) reader = &candidate;
    }
    // An unlisted "Crate" in starBoxes gives: unknown kind "Crate" for starBoxes; expected
    // StarBox, StarBox_Pumpkin. Fail has to leave the function, since the code after this block
    // dereferences the reader.
    if (reader == nullptr) {
      std::string message = "unknown kind \"" + kind + "\" for " + std::string(key) + "; expected";
      for (size_t n = 0; n < names.size(); ++n) message += (n == 0 ? " " : ", ") + std::string(names[n]);
      Fail(kindPath, message);
    }
    entries.push_back(reader->read(array[i], path, kind));
  }
  return entries;
}

DrawAreaDef ReadDrawArea(const Json& value, const JsonPath& path, std::string_view) {
  // "kind" is listed though ReadHolder has dealt with it: the list names each permitted field, and
  // one left out would be reported as unknown.
  const ObjectReader r(value, path, {"kind", "typeArea", "colorArea", "bounds"});
  // The nested object gets its own reader and path, so a fault in a side is reported under bounds.
  // All four sides are required.
  const ObjectReader bounds(r.Get("bounds"), r.PathOf("bounds"), {"left", "right", "top", "bottom"});
  return {.typeArea = r.Enum<AreaType>("typeArea"),
          .colorArea = r.Enum<BlockType>("colorArea"),
          .bounds = {.left = bounds.Float("left"),
                     .right = bounds.Float("right"),
                     .top = bounds.Float("top"),
                     .bottom = bounds.Float("bottom")}};
}

GroundDef ReadGround(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "position", "rotation", "points"});
  return {.position = r.Point("position"), .rotation = r.FloatOr("rotation", 0.0f), .points = r.Points("points")};
}

// Returns the holder's entry type rather than StarDef, so that it fits in one table with
// ReadGhost.
StarHolderEntry ReadStar(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "type", "position"});
  return StarDef{.type = r.Enum<BlockType>("type"), .position = r.Point("position")};
}

MovePathDef ReadMovePath(const Json& value, const JsonPath& path) {
  const ObjectReader r(value, path, {"points", "speed", "pathType"});
  // The fallbacks come from a default-constructed MovePathDef, so changing a default in the struct
  // changes what a document without the field means.
  const MovePathDef defaults;
  return {.points = r.Points("points"),
          .speed = r.FloatOr("speed", defaults.speed),
          .pathType = r.EnumOr("pathType", defaults.pathType)};
}

StarHolderEntry ReadGhost(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "type", "position", "path"});
  GhostDef ghost{.type = r.Enum<BlockType>("type"), .position = r.Point("position"), .path = std::nullopt};
  if (r.Has("path")) ghost.path = ReadMovePath(r.Get("path"), r.PathOf("path"));
  return ghost;
}

// Chooses the reader by the shape's own kind, so each shape has its own field list: a Circle with
// a "size" is refused as having an unknown field instead of the size being ignored.
ShapeDef ReadShape(const Json& value, const JsonPath& path) {
  const std::string kind = ReadString(Discriminator(value, path, "kind"), path.Field("kind"));
  if (kind == BoxShape::KIND) {
    const ObjectReader r(value, path, {"kind", "size"});
    return BoxShape{.size = r.Point("size")};
  }
  if (kind == CircleShape::KIND) {
    const ObjectReader r(value, path, {"kind", "radius"});
    return CircleShape{.radius = r.Float("radius")};
  }
  if (kind == PolygonShape::KIND) {
    const ObjectReader r(value, path, {"kind", "points"});
    return PolygonShape{.points = r.Points("points")};
  }
  // No return follows, so this relies on Fail not coming back. The names are spelled out by hand:
  // a new shape needs both a branch above and a place in this text.
  Fail(path.Field("kind"), "unknown shape \"" + kind + "\"; expected Box, Circle, Polygon");
}

StarBoxDef ReadStarBox(const Json& value, const JsonPath& path, std::string_view kind) {
  const ObjectReader r(value, path, {"kind", "type", "position", "rotation", "shape", "mat"});
  // The dereference holds because ReadHolder only calls with a name from STAR_BOX_KINDS; a name
  // added to that table must also be one that EnumFromName knows for StarBoxKind.
  return {.kind = *EnumFromName<StarBoxKind>(kind),
          .type = r.Enum<BlockType>("type"),
          .position = r.Point("position"),
          .rotation = r.FloatOr("rotation", 0.0f),
          .shape = ReadShape(r.Get("shape"), r.PathOf("shape")),
          .mat = r.EnumOr("mat", BlockMaterial::Plastic)};
}

BlockDef ReadBlock(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path,
                       {"kind", "type", "position", "rotation", "shape", "bodyType", "density", "isCutable",
                        "gravityType", "material"});
  const BlockDef defaults;
  return {.type = r.Enum<BlockType>("type"),
          .position = r.Point("position"),
          .rotation = r.FloatOr("rotation", defaults.rotation),
          .shape = ReadShape(r.Get("shape"), r.PathOf("shape")),
          .bodyType = r.EnumOr("bodyType", defaults.bodyType),
          .density = r.FloatOr("density", defaults.density),
          .isCutable = r.BoolOr("isCutable", defaults.isCutable),
          .gravityType = r.EnumOr("gravityType", defaults.gravityType),
          .material = r.EnumOr("material", defaults.material)};
}

DeliverZoneDef ReadDeliverZone(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "type", "position", "rotation", "size"});
  return {.type = r.Enum<BlockType>("type"),
          .position = r.Point("position"),
          .rotation = r.FloatOr("rotation", 0.0f),
          .size = r.Point("size")};
}

HintLineDef ReadHint(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "number", "isTutorial", "points"});
  return {.number = r.Int("number"), .isTutorial = r.BoolOr("isTutorial", false), .points = r.Points("points")};
}

LevelObjectDef ReadDeadZone(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "type", "position", "rotation", "size"});
  return DeadZoneDef{.type = r.Enum<BlockType>("type"),
                     .position = r.Point("position"),
                     .rotation = r.FloatOr("rotation", 0.0f),
                     .size = r.Point("size")};
}

LevelObjectDef ReadCoin(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "position"});
  return CoinDef{.position = r.Point("position")};
}

LevelObjectDef ReadWater(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path, {"kind", "position", "rotation", "size"});
  return WaterDef{.position = r.Point("position"), .rotation = r.FloatOr("rotation", 0.0f), .size = r.Point("size")};
}

LevelObjectDef ReadTNT(const Json& value, const JsonPath& path, std::string_view) {
  const ObjectReader r(value, path,
                       {"kind", "position", "rotation", "size", "bodyType", "durable", "radius", "maxForce"});
  const TNTDef defaults;
  return TNTDef{.position = r.Point("position"),
                .rotation = r.FloatOr("rotation", defaults.rotation),
                .size = r.Has("size") ? r.Point("size") : defaults.size,
                .bodyType = r.EnumOr("bodyType", defaults.bodyType),
                .durable = r.FloatOr("durable", defaults.durable),
                .radius = r.FloatOr("radius", defaults.radius),
                .maxForce = r.FloatOr("maxForce", defaults.maxForce)};
}

CollectorDef ReadCollector(const Json& value, const JsonPath& path) {
  const ObjectReader r(value, path, {"position", "size"});
  return {.position = r.Point("position"), .size = r.Point("size")};
}

// The kinds each holder takes. A new object kind is one more line in its holder's table.
constexpr KindReader<DrawAreaDef> DRAW_AREA_KINDS[] = {{DrawAreaDef::KIND, ReadDrawArea}};
constexpr KindReader<GroundDef> STATIC_KINDS[] = {{GroundDef::KIND, ReadGround}};
constexpr KindReader<BlockDef> BLOCK_KINDS[] = {{BlockDef::KIND, ReadBlock}};
constexpr KindReader<StarHolderEntry> STAR_KINDS[] = {{StarDef::KIND, ReadStar}, {GhostDef::KIND, ReadGhost}};
// Two names lead to one reader, which turns the name it was matched by into the StarBoxKind.
constexpr KindReader<StarBoxDef> STAR_BOX_KINDS[] = {{"StarBox", ReadStarBox}, {"StarBox_Pumpkin", ReadStarBox}};
constexpr KindReader<DeliverZoneDef> GOAL_KINDS[] = {{DeliverZoneDef::KIND, ReadDeliverZone}};
constexpr KindReader<HintLineDef> HINT_KINDS[] = {{HintLineDef::KIND, ReadHint}};
constexpr KindReader<LevelObjectDef> OBJECT_KINDS[] = {{DeadZoneDef::KIND, ReadDeadZone}, {CoinDef::KIND, ReadCoin},
                                                        {WaterDef::KIND, ReadWater}, {TNTDef::KIND, ReadTNT},
                                                        {LaserDef::KIND, ReadLaser}, {PipeDef::KIND, ReadPipe},
                                                        {MoveablePlatformDef::KIND, ReadMoveablePlatform},
                                                        {DoorButtonDef::KIND, ReadDoorButton},
                                                        {LockDoorDef::KIND, ReadLockDoor}, {HookDef::KIND, ReadHook},
                                                        {RopeDef::KIND, ReadRope},
                                                        {SpringControllerDef::KIND, ReadSpringController},
                                                        {MagnetDef::KIND, ReadMagnet}};

LevelContent ReadContent(const Json& value, const JsonPath& path) {
  const ObjectReader r(value, path,
                       {"drawAreas", "static", "blocks", "stars", "starBoxes", "goals", "hints", "objects",
                        "collector"});
  LevelContent content;
  // The entry type is given explicitly, as it can't be deduced from an array passed for a span. A
  // holder missing from the document gives an empty vector.
  content.drawAreas = ReadHolder<DrawAreaDef>(r, "drawAreas", DRAW_AREA_KINDS);
  // "static" is a C++ keyword, hence the member's different name; WriteContent maps it back.
  content.scenery = ReadHolder<GroundDef>(r, "static", STATIC_KINDS);
  content.blocks = ReadHolder<BlockDef>(r, "blocks", BLOCK_KINDS);
  content.stars = ReadHolder<StarHolderEntry>(r, "stars", STAR_KINDS);
  content.starBoxes = ReadHolder<StarBoxDef>(r, "starBoxes", STAR_BOX_KINDS);
  content.goals = ReadHolder<DeliverZoneDef>(r, "goals", GOAL_KINDS);
  content.hints = ReadHolder<HintLineDef>(r, "hints", HINT_KINDS);
  content.objects = ReadHolder<LevelObjectDef>(r, "objects", OBJECT_KINDS);
  if (r.Has("collector")) content.collector = ReadCollector(r.Get("collector"), r.PathOf("collector"));
  return content;
}

// The targets each goal mode takes, by mode number.
const std::vector<std::string_view> GOAL_TARGETS[] = {
    {}, {"totalStar"}, {"totalMass", "type"}, {"totalStarBox"}, {"totalStarBox", "totalStar"}};

// A target of another mode gets its own message: the suggestion of a near name would mislead.
void CheckTargetsOfMode(const Json& value, const JsonPath& path, int mode) {
  // Slot 0 of the table is an empty filler, so the mode indexes it directly. The mode has to be
  // within 1 to 4 already, which ReadGoal checks before calling.
  const std::vector<std::string_view>& own = GOAL_TARGETS[mode];
  for (const auto& [key, member] : value.items()) {
    if (key == "mode" || std::find(own.begin(), own.end(), key) != own.end()) continue;
    std::vector<std::string> modes;
    for (int other = 1; other <= 4; ++other) {
      const auto& targets = GOAL_TARGETS[other];
      if (std::find(targets.begin(), targets.end(), key) != targets.end()) modes.push_back(std::to_string(other));
    }
    if (modes.empty()) continue;  // not a target at all: the reader's unknown-field message follows
    std::string takes;
    for (std::string_view target : own) takes += (takes.empty() ? "" : ", ") + std::string(target);
    // Two owners are the most the table has: totalStar belongs to 1 and 4, totalStarBox to 3 and
    // 4. A totalStar in mode 3 gives: is no target of mode 3 but of modes 1 and 4; mode 3 takes
    // totalStarBox. A target shared by three modes would need new wording here.
    const std::string owners = modes.size() == 1 ? "mode " + modes[0] : "modes " + modes[0] + " and " + modes[1];
    Fail(path.Field(key), "is no target of mode " + std::to_string(mode) + " but of " + owners + "; mode " +
                              std::to_string(mode) + " takes " + takes);
  }
}

// Works in a fixed order: the mode, its range, targets of other modes, and last the strict field
// list of that mode. The goal type returned is what carries the mode from here on.
LevelGoal ReadGoal(const Json& value, const JsonPath& path) {
  const int mode = ReadInt(Discriminator(value, path, "mode"), path.Field("mode"));
  // Has to come before the next call, which uses the mode as a table index.
  if (mode < 1 || mode > 4) {
    Fail(path.Field("mode"), "mode " + std::to_string(mode) + " does not exist; goal modes are 1 to 4");
  }
  // Comes before the ObjectReaders, whose unknown-field error would otherwise be reached first for
  // a target of another mode.
  CheckTargetsOfMode(value, path, mode);
  switch (mode) {
    case 1: {
      const ObjectReader r(value, path, {"mode", "totalStar"});
      return Mode1Goal{.totalStar = r.Int("totalStar")};
    }
    case 2: {
      const ObjectReader r(value, path, {"mode", "totalMass", "type"});
      return Mode2Goal{.totalMass = r.Int("totalMass"), .type = r.Enum<BlockType>("type")};
    }
    case 3: {
      const ObjectReader r(value, path, {"mode", "totalStarBox"});
      return Mode3Goal{.totalStarBox = r.Int("totalStarBox")};
    }
    // Only mode 4 gets here, given the range check. If the range is widened, a new mode needs its
    // own case or it is read as mode 4.
    default: {
      const ObjectReader r(value, path, {"mode", "totalStarBox", "totalStar"});
      return Mode4Goal{.totalStarBox = r.Int("totalStarBox"), .totalStar = r.Int("totalStar")};
    }
  }
}

LevelTheme ReadTheme(const Json& value, const JsonPath& path) {
  const ObjectReader r(value, path, {"themeId", "background"});
  // Both fields start unset and stay so when absent; WriteLevel leaves out a theme with neither.
  LevelTheme theme;
  if (r.Has("themeId")) theme.themeId = r.Int("themeId");
  if (r.Has("background")) {
    const std::string text = r.String("background");
    // Length and hash are tested first, so only the seven-character form reaches FromHex: "#FFF"
    // has 4 characters and is refused here. Text of the right length that FromHex rejects ends in
    // the same message.
    const auto colour = text.size() == 7 && text[0] == '#' ? Color::FromHex(text) : std::nullopt;
    if (!colour) Fail(r.PathOf("background"), "expected a colour \"#RRGGBB\", found \"" + text + "\"");
    theme.background = colour;
  }
  return theme;
}

}  // namespace

// Turns the document into a LevelFile, or ends at the first fault through Fail; no partly filled
// level is returned.
LevelFile ReadLevel(const Json& document) {
  const JsonPath top;
  // The version decides which fields exist, so it is read before anything else is judged.
  const int version = ReadInt(Discriminator(document, top, "schemaVersion"), top.Field("schemaVersion"));
  // Only an exact match is read: older versions are refused as well as newer ones, as nothing here
  // converts one version to another.
  if (version != LEVEL_SCHEMA_VERSION) {
    Fail(top.Field("schemaVersion"), "version " + std::to_string(version) +
                                         " is not readable here; this build reads version " +
                                         std::to_string(LEVEL_SCHEMA_VERSION));
  }
  const ObjectReader r(document, top,
                       {"schemaVersion", "description", "goal", "maxInk", "isTutorial", "sliceLimit", "levelHeight",
                        "theme", "content"});
  // Fields are read in the order below, which decides the fault that is reported when there are
  // several.
  LevelFile level;
  level.description = r.String("description");
  level.goal = ReadGoal(r.Get("goal"), r.PathOf("goal"));
  level.maxInk = r.Int("maxInk");
  level.isTutorial = r.Bool("isTutorial");
  level.sliceLimit = r.Bool("sliceLimit");
  if (r.Has("levelHeight")) level.levelHeight = r.Float("levelHeight");
  if (r.Has("theme")) level.theme = ReadTheme(r.Get("theme"), r.PathOf("theme"));
  // "content" is required even when there is nothing in it; an empty object will do, as each
  // holder and the collector may be absent.
  level.content = ReadContent(r.Get("content"), r.PathOf("content"));
  return level;
}

}  // namespace inkleap
