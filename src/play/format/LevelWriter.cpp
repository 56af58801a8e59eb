// LevelFile -> JSON document in the documented key order. Every field is written, optional ones
// only when set and holders only when not empty, so a rewritten file says what the loader will use.

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "play/format/LevelFormat_internal.h"
#include "play/format/MechanismFormat_internal.h"

namespace inkleap {
namespace {

// A float as the double with the same shortest text, so the file reads "0.1" and not
// "0.10000000149011612"; whole numbers are written without a fraction.
Json Number(float value) {
  constexpr float WHOLE_LIMIT = 1e7f;  // floats above this are all whole; keep them as written
  // Turns 3.0f into 3 and -0.0f into 0. NaN and infinities fail the first comparison and so never
  // reach the cast, which has no defined result for them.
  if (std::fabs(value) < WHOLE_LIMIT && value == std::trunc(value)) return static_cast<int64_t>(value);
  // The detour through text picks the double nearest to the decimal: 2.5f stays 2.5, while 0.1f
  // moves from its widened value to the double 0.1.
  return std::strtod(FormatNumber(value).c_str(), nullptr);
}

Json Point(Vec2 p) { return Json::array({Number(p.x), Number(p.y)}); }

Json Points(const std::vector<Vec2>& points) {
  // Starts as an array, since a default-constructed Json is null and an empty list has to come out
  // as [].
  Json array = Json::array();
  for (Vec2 p : points) array.push_back(Point(p));
  return array;
}

template <class E>
Json Name(E value) {
  return std::string(EnumName(value));
}

std::string HexColour(Color c) {
  // Clamping first keeps each channel within 0 to 255, so it prints as two digits. Halves round
  // away from zero: 0.5 gives 127.5, then 128, then 80 in hex.
  const auto channel = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); };
  // Room for the hash, six digits and the terminator. The seven characters are the length
  // ReadTheme insists on.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
  return text;
}

Json Write(const DrawAreaDef& area) {
  Json bounds;
  bounds["left"] = Number(area.bounds.left);
  bounds["right"] = Number(area.bounds.right);
  bounds["top"] = Number(area.bounds.top);
  bounds["bottom"] = Number(area.bounds.bottom);
  Json j;
  // Keys appear in the order they are assigned, so moving these lines changes the layout of the
  // file.
  j["kind"] = DrawAreaDef::KIND;
  j["typeArea"] = Name(area.typeArea);
  j["colorArea"] = Name(area.colorArea);
  j["bounds"] = bounds;
  return j;
}

Json Write(const GroundDef& ground) {
  Json j;
  j["kind"] = GroundDef::KIND;
  j["position"] = Point(ground.position);
  j["rotation"] = Number(ground.rotation);
  j["points"] = Points(ground.points);
  return j;
}

Json Write(const StarDef& star) {
  Json j;
  j["kind"] = StarDef::KIND;
  j["type"] = Name(star.type);
  j["position"] = Point(star.position);
  return j;
}

Json Write(const GhostDef& ghost) {
  Json j;
  j["kind"] = GhostDef::KIND;
  j["type"] = Name(ghost.type);
  j["position"] = Point(ghost.position);
  if (ghost.path) {
    Json path;
    path["points"] = Points(ghost.path->points);
    path["speed"] = Number(ghost.path->speed);
    path["pathType"] = Name(ghost.path->pathType);
    j["path"] = path;
  }
  return j;
}

Json Write(const BoxShape& box) {
  Json j;
  j["kind"] = BoxShape::KIND;
  j["size"] = Point(box.size);
  return j;
}

Json Write(const CircleShape& circle) {
  Json j;
  j["kind"] = CircleShape::KIND;
  j["radius"] = Number(circle.radius);
  return j;
}

Json Write(const PolygonShape& polygon) {
  Json j;
  j["kind"] = PolygonShape::KIND;
  j["points"] = Points(polygon.points);
  return j;
}

Json Write(const StarBoxDef& box) {
  Json j;
  // The one entry here whose kind comes from a value and not from a constant: the enum name has to
  // be a row of STAR_BOX_KINDS for the file to be read back.
  j["kind"] = Name(box.kind);
  j["type"] = Name(box.type);
  j["position"] = Point(box.position);
  j["rotation"] = Number(box.rotation);
  // The visitor calls the Write overload for the shape held. The three shape overloads are in this
  // unnamed namespace, so they have to be declared above this point for the lambda to find them.
  j["shape"] = std::visit([](const auto& shape) { return Write(shape); }, box.shape);
  j["mat"] = Name(box.mat);
  return j;
}

Json Write(const BlockDef& block) {
  Json j;
  j["kind"] = BlockDef::KIND;
  j["type"] = Name(block.type);
  j["position"] = Point(block.position);
  j["rotation"] = Number(block.rotation);
  j["shape"] = std::visit([](const auto& shape) { return Write(shape); }, block.shape);
  j["bodyType"] = Name(block.bodyType);
  j["density"] = Number(block.density);
  j["isCutable"] = block.isCutable;
  j["gravityType"] = Name(block.gravityType);
  j["material"] = Name(block.material);
  return j;
}

Json Write(const DeliverZoneDef& zone) {
  Json j;
  j["kind"] = DeliverZoneDef::KIND;
  j["type"] = Name(zone.type);
  j["position"] = Point(zone.position);
  j["rotation"] = Number(zone.rotation);
  j["size"] = Point(zone.size);
  return j;
}

Json Write(const DeadZoneDef& zone) {
  Json j;
  j["kind"] = DeadZoneDef::KIND;
  j["type"] = Name(zone.type);
  j["position"] = Point(zone.position);
  j["rotation"] = Number(zone.rotation);
  j["size"] = Point(zone.size);
  return j;
}

Json Write(const CoinDef& coin) {
  Json j;
  j["kind"] = CoinDef::KIND;
  j["position"] = Point(coin.position);
  return j;
}

Json Write(const WaterDef& water) {
  Json j;
  j["kind"] = WaterDef::KIND;
  j["position"] = Point(water.position);
  j["rotation"] = Number(water.rotation);
  j["size"] = Point(water.size);
  return j;
}

Json Write(const TNTDef& crate) {
  Json j;
  j["kind"] = TNTDef::KIND;
  j["position"] = Point(crate.position);
  j["rotation"] = Number(crate.rotation);
  j["size"] = Point(crate.size);
  j["bodyType"] = Name(crate.bodyType);
  j["durable"] = Number(crate.durable);
  j["radius"] = Number(crate.radius);
  j["maxForce"] = Number(crate.maxForce);
  return j;
}

Json Write(const HintLineDef& hint) {
  Json j;
  j["kind"] = HintLineDef::KIND;
  j["number"] = hint.number;
  j["isTutorial"] = hint.isTutorial;
  j["points"] = Points(hint.points);
  return j;
}

template <class... Kinds>
Json Write(const std::variant<Kinds...>& entry) {
  // Serves the stars and the objects by calling the overload of the kind held. The overloads in
  // this unnamed namespace must stand above this template to be found, while those of the
  // mechanism kinds live outside it and are found through their argument's type.
  return std::visit([](const auto& object) { return Write(object); }, entry);
}

// An empty holder is left out, as the reader takes an absent holder for an empty one.
template <class Entry>
void WriteHolder(Json& content, std::string_view key, const std::vector<Entry>& entries) {
  if (entries.empty()) return;
  Json array = Json::array();
  // Entries go out one for one in vector order; the indices kept in door and body references would
  // point elsewhere if one were skipped or moved.
  for (const Entry& entry : entries) array.push_back(Write(entry));
  content[std::string(key)] = array;
}

Json WriteGoal(const LevelGoal& goal) {
  Json j;
  // The mode is derived from the goal held. The branches mirror the fields ReadGoal takes per
  // mode; a goal type with no branch would be written with its mode alone.
  j["mode"] = GoalModeNumber(goal);
  if (const auto* g = std::get_if<Mode1Goal>(&goal)) {
    j["totalStar"] = g->totalStar;
  } else if (const auto* g = std::get_if<Mode2Goal>(&goal)) {
    j["totalMass"] = g->totalMass;
    j["type"] = Name(g->type);
  } else if (const auto* g = std::get_if<Mode3Goal>(&goal)) {
    j["totalStarBox"] = g->totalStarBox;
  } else if (const auto* g = std::get_if<Mode4Goal>(&goal)) {
    j["totalStarBox"] = g->totalStarBox;
    j["totalStar"] = g->totalStar;
  }
  return j;
}

Json WriteContent(const LevelContent& content) {
  // Explicitly an object, so that a level with no entries gives {} and not null; the reader
  // requires the key.
  Json j = Json::object();
  WriteHolder(j, "drawAreas", content.drawAreas);
  WriteHolder(j, "static", content.scenery);
  WriteHolder(j, "blocks", content.blocks);
  WriteHolder(j, "stars", content.stars);
  WriteHolder(j, "starBoxes", content.starBoxes);
  WriteHolder(j, "goals", content.goals);
  WriteHolder(j, "hints", content.hints);
  WriteHolder(j, "objects", content.objects);
  if (content.collector) {
    Json collector;
    collector["position"] = Point(content.collector->position);
    collector["size"] = Point(content.collector->size);
    j["collector"] = collector;
  }
  return j;
}

}  // namespace

Json WriteLevel(const LevelFile& level) {
  Json j;
  // The current version is written whatever file the level came from; it is the single version
  // ReadLevel accepts.
  j["schemaVersion"] = LEVEL_SCHEMA_VERSION;
  j["description"] = level.description;
  j["goal"] = WriteGoal(level.goal);
  j["maxInk"] = level.maxInk;
  j["isTutorial"] = level.isTutorial;
  j["sliceLimit"] = level.sliceLimit;
  if (level.levelHeight) j["levelHeight"] = Number(*level.levelHeight);
  // The theme is written when either part is set. A file with an empty theme object thus loses it
  // on rewriting, which reads back the same.
  if (level.theme.themeId || level.theme.background) {
    Json theme;
    if (level.theme.themeId) theme["themeId"] = *level.theme.themeId;
    if (level.theme.background) theme["background"] = HexColour(*level.theme.background);
    j["theme"] = theme;
  }
  j["content"] = WriteContent(level.content);
  return j;
}

}  // namespace inkleap
