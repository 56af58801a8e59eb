/*
 * Checks the JSON level format in both directions: text is parsed into a LevelFile, the level is
 * written back as text, and the results are compared with the fixtures or with each other. Several
 * tests load a fixture, change one value in memory and go through SerializeLevelFile and
 * ParseLevelFile, so a field that the writer drops or the reader misreads shows up as an
 * inequality. Others cover the defaults of optional fields, the validator's message and log
 * output, and the example in the format's documentation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/core/Log.h"
#include "play/format/LevelFileIO.h"
#include "game/play/format/LevelFixtures.h"

namespace inkleap {
namespace {

// A failed load is recorded as a non-fatal failure and yields a default LevelFile, so the calling
// test runs on. ASSERT_TRUE cannot be used here because it needs a function that returns void.
LevelFile LoadFixture(const std::string& name) {
  Result<LevelFile> level = LoadLevelFile(test::FixturePath(name));
  EXPECT_TRUE(level.Ok()) << (level.Ok() ? "" : level.ErrorMessage());
  return level.Ok() ? std::move(level).Value() : LevelFile{};
}

TEST(LevelFile, FullFixtureReadsEveryObjectKind) {
  const LevelFile level = LoadFixture("full.json");
  const LevelContent& c = level.content;

  // ASSERT ends the test before std::get would throw on another goal mode. The size asserts below
  // guard the indexing that follows them in the same way.
  ASSERT_TRUE(std::holds_alternative<Mode3Goal>(level.goal));
  EXPECT_EQ(std::get<Mode3Goal>(level.goal).totalStarBox, 3);
  EXPECT_EQ(level.maxInk, 30);
  EXPECT_TRUE(level.sliceLimit);
  EXPECT_EQ(level.levelHeight, 2.0f);
  EXPECT_EQ(level.theme.themeId, 3);
  EXPECT_EQ(level.theme.background, Color::FromHex("#1A2B3C"));

  ASSERT_EQ(c.drawAreas.size(), 3u);
  EXPECT_EQ(c.drawAreas[1].typeArea, AreaType::Static);
  EXPECT_EQ(c.drawAreas[1].colorArea, BlockType::Green);
  EXPECT_EQ(c.drawAreas[2].bounds.ToRect(), (Rect{0.5f, -1.0f, 2.0f, 2.0f}));

  ASSERT_EQ(c.scenery.size(), 2u);
  EXPECT_EQ(c.scenery[0].points.size(), 8u);
  EXPECT_EQ(c.scenery[1].rotation, 15.0f);

  ASSERT_EQ(c.stars.size(), 2u);
  EXPECT_EQ(std::get<StarDef>(c.stars[0]).type, BlockType::Blue);
  const auto& ghost = std::get<GhostDef>(c.stars[1]);
  ASSERT_TRUE(ghost.path.has_value());
  EXPECT_EQ(ghost.path->points, (std::vector<Vec2>{{1.0f, 2.5f}}));
  EXPECT_EQ(ghost.path->speed, 2.0f);
  EXPECT_EQ(ghost.path->pathType, PathType::Linear);

  ASSERT_EQ(c.starBoxes.size(), 3u);
  // The expected shape is wrapped in ShapeDef because a variant compares only with its own type.
  // Equality then covers both the kind of shape and its numbers.
  EXPECT_EQ(c.starBoxes[0].shape, ShapeDef(BoxShape{{0.8f, 0.8f}}));
  EXPECT_EQ(c.starBoxes[1].kind, StarBoxKind::StarBox_Pumpkin);
  EXPECT_EQ(c.starBoxes[1].type, BlockType::Pumpkin);
  EXPECT_EQ(c.starBoxes[1].mat, BlockMaterial::Wood);
  EXPECT_EQ(c.starBoxes[1].shape, ShapeDef(CircleShape{0.4f}));
  EXPECT_EQ(std::get<PolygonShape>(c.starBoxes[2].shape).points.size(), 3u);

  ASSERT_EQ(c.goals.size(), 3u);
  EXPECT_EQ(c.goals[2].size, (Vec2{0.8f, 0.8f}));
  ASSERT_EQ(c.hints.size(), 2u);
  EXPECT_TRUE(c.hints[0].isTutorial);
  EXPECT_EQ(c.hints[1].number, 2);
  EXPECT_EQ(c.hints[1].points.back(), (Vec2{2.0f, 0.5f}));
  ASSERT_EQ(c.objects.size(), 13u);  // every loose kind once
  EXPECT_EQ(std::get<DeadZoneDef>(c.objects[0]).type, BlockType::Green);
  EXPECT_EQ(std::get<CoinDef>(c.objects[1]).position, (Vec2{0.5f, 1.2f}));
  ASSERT_TRUE(c.collector.has_value());
  EXPECT_EQ(c.collector->size, (Vec2{6.0f, 1.0f}));
}

TEST(LevelFile, SerializedFixturesRoundTrip) {
  for (const char* name : {"full.json", "minimal.json"}) {
    SCOPED_TRACE(name);
    const LevelFile level = LoadFixture(name);
    const std::string written = SerializeLevelFile(level);
    const Result<LevelFile> reread = ParseLevelFile(written, name);
    ASSERT_TRUE(reread.Ok()) << reread.ErrorMessage();
    EXPECT_EQ(reread.Value(), level);
    // Comparing the levels catches lost or altered fields; comparing the two texts shows that the
    // writer's output is stable after a pass through the reader.
    EXPECT_EQ(SerializeLevelFile(reread.Value()), written);
  }
  // The full fixture is kept in the writer's layout, so rewriting it changes nothing.
  EXPECT_EQ(SerializeLevelFile(LoadFixture("full.json")), test::ReadText(test::FixturePath("full.json")));
}

TEST(LevelFile, EveryGoalModeRoundTrips) {
  const LevelFile full = LoadFixture("full.json");
  const LevelGoal goals[] = {Mode1Goal{2}, Mode2Goal{50, BlockType::Blue}, Mode3Goal{3}, Mode4Goal{1, 2}};
  for (const LevelGoal& goal : goals) {
    SCOPED_TRACE(GoalModeNumber(goal));
    LevelFile level = full;
    level.goal = goal;
    // Validating first shows that the goal is legal with the full fixture's content, so a failure
    // further down points to the writer or the reader.
    ASSERT_TRUE(ValidateLevelFile(level, "goal.json").Ok());
    const Result<LevelFile> reread = ParseLevelFile(SerializeLevelFile(level), "goal.json");
    ASSERT_TRUE(reread.Ok()) << reread.ErrorMessage();
    EXPECT_EQ(reread.Value(), level);
  }
}

TEST(LevelFile, OptionalFieldsTakeTheirDefaults) {
  const LevelFile level = LoadFixture("minimal.json");
  EXPECT_FALSE(level.levelHeight.has_value());
  EXPECT_EQ(level.theme, LevelTheme{});
  EXPECT_FALSE(level.content.collector.has_value());
  EXPECT_TRUE(level.content.scenery.empty());
  EXPECT_FALSE(level.content.hints[0].isTutorial);
  EXPECT_TRUE(level.isTutorial);
}

TEST(LevelFile, WritesFloatsInTheirShortestForm) {
  LevelFile level = LoadFixture("minimal.json");
  std::get<StarDef>(level.content.stars[0]).position = {0.1f, -1.3f};
  const std::string text = SerializeLevelFile(level);
  // 0.1f has no exact binary form and would print as 0.10000000149011612 if widened to double. The
  // search demands the short text, and the reread below shows that it still gives the same float.
  EXPECT_NE(text.find("\"position\": [0.1, -1.3]"), std::string::npos) << text;
  const Result<LevelFile> reread = ParseLevelFile(text, "floats.json");
  ASSERT_TRUE(reread.Ok()) << reread.ErrorMessage();
  EXPECT_EQ(std::get<StarDef>(reread->content.stars[0]).position, (Vec2{0.1f, -1.3f}));
}

TEST(LevelFile, ValidateCatchesValuesJsonCannotHoldWithOneLogLine) {
  LevelFile level = LoadFixture("minimal.json");
  // JSON has no number for NaN, so the bad value is set in memory and the level goes straight to
  // the validator.
  std::get<StarDef>(level.content.stars[0]).position.x = std::numeric_limits<float>::quiet_NaN();
  std::vector<std::string> lines;
  const LogSink previous = SetLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
  const Result<void> checked = ValidateLevelFile(level, "built.json");
  // The sink refers to the local list of lines, so the former sink goes back before the
  // assertions: ASSERT_FALSE can leave the test early, and later logging would then write to a
  // dead vector.
  SetLogSink(previous);
  ASSERT_FALSE(checked.Ok());
  EXPECT_EQ(checked.ErrorMessage(), "built.json: content.stars[0].position: is not a finite point");
  EXPECT_EQ(lines, std::vector<std::string>{checked.ErrorMessage()});
}

TEST(LevelFile, DocumentedExampleLoads) {
  const std::string doc = test::ReadText(std::filesystem::path(INKLEAP_DOCS_DIR) / "level-format.md");
  const size_t start = doc.find("```jsonc\n");
  ASSERT_NE(start, std::string::npos);
  // The opening fence is 3 backticks, 5 letters and a newline, 9 characters in all. The search
  // starts behind it, or it would find the opening fence again.
  const size_t end = doc.find("```", start + 9);
  // The example's notes are `//` comments, which level files do not have.
  std::istringstream lines(doc.substr(start + 9, end - start - 9));
  // On a line without a note, find gives npos and substr keeps the whole line. A double slash
  // inside a JSON string would be cut too, so the example must not contain one.
  std::string json, line;
  while (std::getline(lines, line)) json += line.substr(0, line.find("//")) + "\n";
  const Result<LevelFile> level = ParseLevelFile(json, "level-format.md", {.requireHints = true});
  ASSERT_TRUE(level.Ok()) << level.ErrorMessage();
  EXPECT_EQ(GoalModeNumber(level->goal), 4);
}

}  // namespace
}  // namespace inkleap
