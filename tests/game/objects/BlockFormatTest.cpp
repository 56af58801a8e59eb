/*
 * Checks the level file format as it applies to blocks, water and TNT crates, working on the
 * parsed definitions without building a scene. The tests start from the full.json fixture: the
 * first loads it straight from disk, the others patch a JSON copy in memory and send it through
 * Parse, which turns it back into text for ParseLevelFile. A level is accepted or refused as a
 * whole, so rules that link a goal, star or ghost to a block show up in the same Result as a
 * single bad field.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "play/format/LevelFileIO.h"
#include "game/play/format/LevelFixtures.h"

namespace inkleap {
namespace {

using Json = nlohmann::ordered_json;

// The full fixture as a document, to patch.
Json FullDocument() { return Json::parse(test::ReadText(test::FixturePath("full.json"))); }

// Parses a patched document, keeping expected faults out of the test output.
Result<LevelFile> Parse(const Json& document) {
  // SetLogSink hands back the sink it replaces, and that one must go back before returning, or
  // later tests would run with their log output swallowed.
  const LogSink previous = SetLogSink([](std::string_view) {});
  // The name passed here becomes the prefix of error messages, which the table of broken fields
  // below compares literally.
  Result<LevelFile> level = ParseLevelFile(document.dump(), "blocks.json");
  SetLogSink(previous);
  return level;
}

TEST(BlockFormat, FullFixtureBlocksRoundTrip) {
  const Result<LevelFile> level = LoadLevelFile(test::FixturePath("full.json"));
  ASSERT_TRUE(level.Ok()) << level.ErrorMessage();
  const std::vector<BlockDef>& blocks = level->content.blocks;
  ASSERT_EQ(blocks.size(), 2u);
  // The whole struct is compared, so members left out of the initializer, such as rotation and
  // material, must come back with their BlockDef defaults.
  EXPECT_EQ(blocks[0], (BlockDef{.type = BlockType::Blue,
                                 .position = {1.2f, -2.2f},
                                 .shape = BoxShape{{0.6f, 0.4f}},
                                 .density = 2.0f,
                                 .isCutable = false}));
  EXPECT_EQ(blocks[1].bodyType, BlockBody::Static);
  EXPECT_EQ(blocks[1].rotation, -20.0f);
  EXPECT_EQ(std::get<PolygonShape>(blocks[1].shape).points.size(), 3u);
  EXPECT_TRUE(blocks[1].isCutable);
  EXPECT_EQ(blocks[1].gravityType, GravityType::Up);
  EXPECT_EQ(blocks[1].material, BlockMaterial::Wood);
  const std::vector<LevelObjectDef>& objects = level->content.objects;
  // Entries 2 and 3 are read by index below, so a shorter list has to stop the test here. std::get
  // then throws if an entry holds another kind of object.
  ASSERT_GE(objects.size(), 4u);
  EXPECT_EQ(std::get<WaterDef>(objects[2]), (WaterDef{.position = {0, -3.6f}, .size = {4.6f, 0.8f}}));
  EXPECT_EQ(std::get<TNTDef>(objects[3]), (TNTDef{.position = {2.2f, -2.3f},
                                                  .size = {0.5f, 0.5f},
                                                  .bodyType = BlockBody::Static,
                                                  .radius = 1.2f}));

  // Definitions are compared, not text, so the writer may format or order its output differently
  // from the fixture as long as parsing it gives equal values.
  const Result<LevelFile> reread = ParseLevelFile(SerializeLevelFile(level.Value()), "again.json");
  ASSERT_TRUE(reread.Ok()) << reread.ErrorMessage();
  EXPECT_EQ(reread->content.blocks, blocks);
  EXPECT_EQ(reread->content.objects, objects);
}

TEST(BlockFormat, OptionalFieldsTakeTheirDefaults) {
  Json document = FullDocument();
  // Assigning a new object drops every member the fixture's block had, including its density of 2
  // and its isCutable of false. Patching single members would leave those values behind and hide
  // the defaults.
  document["content"]["blocks"][0] = {
      {"kind", "Block"}, {"type", "Blue"}, {"position", {0.5, -2}}, {"shape", {{"kind", "Circle"}, {"radius", 0.3}}}};
  const Result<LevelFile> level = Parse(document);
  ASSERT_TRUE(level.Ok()) << level.ErrorMessage();
  const BlockDef& block = level->content.blocks[0];
  EXPECT_EQ(block.rotation, 0.0f);
  EXPECT_EQ(block.bodyType, BlockBody::Dynamic);
  EXPECT_EQ(block.density, 1.0f);
  EXPECT_TRUE(block.isCutable) << "cuttable unless the file says not";
  EXPECT_EQ(block.gravityType, GravityType::Down);
  EXPECT_EQ(block.material, BlockMaterial::Plastic);

  document["content"]["objects"][3] = {{"kind", "TNT"}, {"position", {1, -2}}};
  const Result<LevelFile> crate = Parse(document);
  ASSERT_TRUE(crate.Ok()) << crate.ErrorMessage();
  // A TNTDef with just a position set holds the struct's own defaults, so this ties the parser's
  // defaults to those of the type.
  EXPECT_EQ(std::get<TNTDef>(crate->content.objects[3]), (TNTDef{.position = {1, -2}}));
}

// What a block makes collectable: a dynamic block collects a star of its class, a static one does
// not; any block of its class collects a ghost.
TEST(BlockFormat, BlocksCountAsCollectorsOfTheirClass) {
  Json document = FullDocument();
  document["goal"] = {{"mode", 1}, {"totalStar", 1}};
  // The Olive star must depend on the Olive block alone, and a star box left in the level could
  // collect it too.
  document["content"].erase("starBoxes");
  document["content"]["stars"][0]["type"] = "Olive";
  document["content"]["blocks"][0]["type"] = "Olive";
  EXPECT_TRUE(Parse(document).Ok()) << Parse(document).ErrorMessage();
  // Body type is the one difference from the document accepted just above, so the refusal must
  // come from the block no longer moving.
  document["content"]["blocks"][0]["bodyType"] = "Static";
  EXPECT_FALSE(Parse(document).Ok());

  // Starting again from the fixture discards the changed goal, the Olive types and the erased star
  // boxes.
  document = FullDocument();
  document["content"]["blocks"][1]["bodyType"] = "Dynamic";  // the ghost's None block, moving now
  EXPECT_TRUE(Parse(document).Ok()) << Parse(document).ErrorMessage();
}

TEST(BlockFormat, EachBrokenBlockFieldIsNamed) {
  // pointer says where the value is patched in, path where the error must be reported. They can
  // differ: turning block 1 Green leaves the ghost without a None block, so the fault is reported
  // at content.stars[1].type.
  struct Case {
    const char* name;
    std::string pointer;
    Json value;
    std::string path;
    std::string fragment;
  };
  const std::vector<Case> cases = {
      {"unknown body type", "/content/blocks/0/bodyType", "Dynamc", "content.blocks[0].bodyType",
       "unknown body type \"Dynamc\" (did you mean \"Dynamic\"?)"},
      {"no density", "/content/blocks/0/density", 0, "content.blocks[0].density", "must be greater than 0"},
      {"outside the field", "/content/blocks/0/position", Json::array({3.5, 0}), "content.blocks[0].position",
       "(3.5, 0) lies outside the field"},
      {"clockwise outline", "/content/blocks/1/shape/points",
       Json::array({Json::array({0, 0.2}), Json::array({0.4, -0.2}), Json::array({-0.4, -0.2})}),
       "content.blocks[1].shape.points", "winds clockwise"},
      {"unknown field", "/content/blocks/0/mass", 2, "content.blocks[0].mass", "unknown field"},
      {"ghost without a block of its class", "/content/blocks/1/type", "Green", "content.stars[1].type",
       "no block of colour class None, so nothing can collect this ghost"},
      {"drop goal without a block to drop", "/goal", Json{{"mode", 2}, {"totalMass", 50}, {"type", "Green"}},
       "goal.type", "no dynamic block of colour class Green"},
      {"unknown gravity", "/content/blocks/0/gravityType", "Sideways", "content.blocks[0].gravityType",
       "unknown GravityType \"Sideways\""},
      {"unknown material", "/content/blocks/0/material", "Glass", "content.blocks[0].material",
       "unknown BlockMaterial \"Glass\""},
      {"flat water", "/content/objects/2/size", Json::array({4, 0}), "content.objects[2].size",
       "must be greater than 0"},
      {"crate without reach", "/content/objects/3/radius", 0, "content.objects[3].radius", "must be greater than 0"},
      {"crate without force", "/content/objects/3/maxForce", -1, "content.objects[3].maxForce",
       "must be greater than 0"},
      {"crate of negative strength", "/content/objects/3/durable", -0.5, "content.objects[3].durable",
       "must be from 0 to 10000, found -0.5"},
      {"crate outside the field", "/content/objects/3/position", Json::array({3.4, 0}), "content.objects[3].position",
       "lies outside the field"},
      {"drop goal with only a static block", "/goal", Json{{"mode", 2}, {"totalMass", 50}, {"type", "None"}},
       "goal.type", "no dynamic block of colour class None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case patches a fresh copy. With faults piling up, the parser could report an earlier
    // case's fault instead of this one.
    Json broken = FullDocument();
    // Indexing by JSON pointer adds a final member that does not exist yet, which is how the
    // unknown field mass gets into the block.
    broken[Json::json_pointer(c.pointer)] = c.value;
    const Result<LevelFile> level = Parse(broken);
    ASSERT_FALSE(level.Ok()) << "the level was accepted";
    // rfind with start position 0 can match just at the beginning, so a result of 0 means the
    // message starts with this text, for example "blocks.json: content.blocks[0].density: ".
    EXPECT_EQ(level.ErrorMessage().rfind("blocks.json: " + c.path + ": ", 0), 0u) << level.ErrorMessage();
    EXPECT_NE(level.ErrorMessage().find(c.fragment), std::string::npos) << level.ErrorMessage();
  }
}

}  // namespace
}  // namespace inkleap
