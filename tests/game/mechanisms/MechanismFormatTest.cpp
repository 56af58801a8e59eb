/*
 * Checks how the level format reads, writes and rejects mechanism objects. The tests start from
 * one fixture, full.json, which they load as it is or change as a parsed document before handing
 * its text to the parser. Indexes tie the two views together: entry i of the JSON array becomes
 * entry i of the parsed list, and a button names its doors by the same numbers. Parsing returns a
 * Result, so a test has to see Ok before it reads the level.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/play/format/LevelFixtures.h"
#include "platform/core/Log.h"
#include "play/format/LevelFileIO.h"

namespace inkleap {
namespace {

using Json = nlohmann::ordered_json;

// Reads the fixture anew on each call, so a caller may change its document freely.
Json FullDocument() { return Json::parse(test::ReadText(test::FixturePath("full.json"))); }

// Index in the full fixture's `objects` of the first entry of `kind`.
size_t IndexOf(const Json& document, std::string_view kind) {
  const Json& objects = document["content"]["objects"];
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]["kind"] == kind) return i;
  }
  // A missing kind marks the test as failed but does not end it; the 0 returned just gives the
  // caller an index to go on with.
  ADD_FAILURE() << "the full fixture has no " << kind;
  return 0;
}

Result<LevelFile> Parse(const Json& document) {
  // Logging is silenced for the parse alone, and the previous sink is put back before returning so
  // that later tests log as before.
  const LogSink previous = SetLogSink([](std::string_view) {});
  Result<LevelFile> level = ParseLevelFile(document.dump(), "mechanisms.json");
  SetLogSink(previous);
  return level;
}

TEST(MechanismFormat, FullFixtureHasEveryKindAndRoundTrips) {
  const Result<LevelFile> level = LoadLevelFile(test::FixturePath("full.json"));
  ASSERT_TRUE(level.Ok()) << level.ErrorMessage();
  const Json document = FullDocument();
  const std::vector<LevelObjectDef>& objects = level->content.objects;
  // std::get throws when the entry holds another kind, so reading it also checks that both views
  // agree on the index.
  const DoorButtonDef& button = std::get<DoorButtonDef>(objects[IndexOf(document, "DoorButton")]);
  ASSERT_EQ(button.doors.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<LockDoorDef>(objects[static_cast<size_t>(button.doors[0])]));
  const auto& platform = std::get<MoveablePlatformDef>(objects[IndexOf(document, "MoveablePlatform")]);
  ASSERT_TRUE(platform.path.has_value());
  EXPECT_EQ(std::get<RopeDef>(objects[IndexOf(document, "Rope")]).topHinges.size(), 2u);
  // The indexes are dropped: the calls are made for the failure IndexOf records when a kind is
  // missing.
  for (const char* kind : {"Laser", "Pipe", "LockDoor", "Hook", "SpringController", "Magnet"}) IndexOf(document, kind);

  // A field the writer leaves out shows up here as a difference, provided the fixture gives it a
  // value other than its default.
  const Result<LevelFile> reread = ParseLevelFile(SerializeLevelFile(level.Value()), "again.json");
  ASSERT_TRUE(reread.Ok()) << reread.ErrorMessage();
  EXPECT_EQ(reread->content.objects, objects);
}

TEST(MechanismFormat, LeftOutFieldsTakeTheirDefaults) {
  Json document = FullDocument();
  Json& objects = document["content"]["objects"];
  // Added at the end, so that indexes already in the document, such as the button's doors, keep
  // their meaning.
  objects.push_back({{"kind", "Laser"}, {"position", {0, 1}}});
  objects.push_back({{"kind", "Rope"}, {"nodes", {{0, 4}, {0, 3}}}});
  const Result<LevelFile> level = Parse(document);
  ASSERT_TRUE(level.Ok()) << level.ErrorMessage();
  const std::vector<LevelObjectDef>& read = level->content.objects;
  EXPECT_EQ(std::get<LaserDef>(read[read.size() - 2]), (LaserDef{.position = {0, 1}}));
  const RopeDef& rope = std::get<RopeDef>(read.back());
  EXPECT_EQ(rope, (RopeDef{.nodes = {{0, 4}, {0, 3}}}));
  // The comparison above takes its defaults from RopeDef itself and would follow a change there;
  // these two checks pin the values.
  EXPECT_EQ(rope.bendLimit, 45);
  EXPECT_EQ(rope.firstSegmentHinge, (HingeDef{{0, -0.2f}, {0, 0}}));
}

TEST(MechanismFormat, FaultsNameTheField) {
  const Json base = FullDocument();
  const size_t button = IndexOf(base, "DoorButton"), laser = IndexOf(base, "Laser"), rope = IndexOf(base, "Rope");
  const size_t pipe = IndexOf(base, "Pipe"), platform = IndexOf(base, "MoveablePlatform");
  // One field in two spellings: the first helper makes the JSON pointer that changes the document,
  // the second the name the error must give. For entry 3 and its power these are
  // /content/objects/3/power and content.objects[3].power.
  const auto at = [](size_t i, const char* rest) { return "/content/objects/" + std::to_string(i) + rest; };
  const auto path = [](size_t i, const char* rest) { return "content.objects[" + std::to_string(i) + "]" + rest; };
  // Some values are wrong only in context: the laser's index is a valid index but leads to no
  // door, and a path whose one point is the platform's own position has no length.
  const struct {
    const char* name;
    std::string pointer;
    Json value;
    std::string field;
    const char* message;
  } cases[] = {
      {"a button naming a laser as its door", at(button, "/doors/0"), laser, path(button, ".doors[0]"), "is no LockDoor"},
      {"a button without doors", at(button, "/doors"), Json::array(), path(button, ".doors"), "at least one door"},
      {"a beam that never hits", at(laser, "/bounceLimit"), 0, path(laser, ".bounceLimit"), "from 1 to 100"},
      {"a fan without power", at(pipe, "/power"), 0, path(pipe, ".power"), "greater than 0"},
      {"a path with no length", at(platform, "/path/points"), Json::array({base["content"]["objects"][platform]["position"]}),
       path(platform, ".path.points"), "no length"},
      {"a rope tied to a missing box", at(rope, "/below"), Json{{"starBox", 9}}, path(rope, ".below.starBox"),
       "no starBoxes[9]"},
      {"a rope of one node", at(rope, "/nodes"), Json::array({Json::array({0, 4})}), path(rope, ".nodes"),
       "at least 2 nodes"},
      {"a bend limit past a half turn", at(rope, "/bendLimit"), 200, path(rope, ".bendLimit"), "from 0 to 180"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case keeps the faults apart, so the error can come only from the field
    // just changed.
    Json document = base;
    // Writing through a pointer also adds a last key that is absent, so a field the fixture leaves
    // out can be set too.
    document[Json::json_pointer(c.pointer)] = c.value;
    const Result<LevelFile> level = Parse(document);
    ASSERT_FALSE(level.Ok());
    EXPECT_NE(level.ErrorMessage().find(c.field), std::string::npos) << level.ErrorMessage();
    // The field alone would not tell which rule turned the level down, so the reason is checked as
    // well.
    EXPECT_NE(level.ErrorMessage().find(c.message), std::string::npos) << level.ErrorMessage();
  }
}

}  // namespace
}  // namespace inkleap
