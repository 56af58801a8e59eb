/*
 * Feeds broken level texts and files to the level loader and checks how the refusal is worded.
 * Most cases start from the full fixture, parsed once; a case's patches change a copy, which is
 * dumped back to text and parsed by the loader under a made-up file name. ExpectFault then
 * compares the message with the pattern "file: path: reason", on one line. Other tests load
 * fixture files from disk, or edit the minimal fixture. The expectations lean on what the fixtures
 * hold, such as two stars and three star boxes in the full one, so changing a fixture can break
 * cases here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "play/format/LevelFileIO.h"
#include "game/play/format/LevelFixtures.h"

namespace inkleap {
namespace {

using Json = nlohmann::ordered_json;

// One change to the full fixture: the value at a JSON pointer replaced, or removed when absent.
struct Patch {
  // In slash form, "/content/stars/0/type", while the loader's messages write the same place as
  // content.stars[0].type.
  std::string pointer;
  // No value means the member is removed. A JSON null would be a replacement like any other, not a
  // removal.
  std::optional<Json> value;
};

// One row of the fault table. Patches are applied in order to the same copy, so a fault that needs
// two changes, such as a drop goal and no collector, is listed as two patches.
struct FaultCase {
  const char* name;
  std::vector<Patch> patches;
  std::string path;      // JSON path the message must name
  std::string fragment;  // what the message must say
};

// Keeps the expected faults out of the test output.
class LevelFault : public testing::Test {
 protected:
  // The silent sink replaces the current one, which is kept so that TearDown can put it back for
  // the tests that follow.
  void SetUp() override {
    previous_ = SetLogSink([](std::string_view) {});
  }
  void TearDown() override { SetLogSink(previous_); }

  // The failed assertion on an accepted level leaves only this helper, before an error message is
  // asked of a result that has none; the calling test goes on with its next case.
  static void ExpectFault(const Result<LevelFile>& result, const std::string& file, const std::string& path,
                          const std::string& fragment) {
    ASSERT_FALSE(result.Ok()) << "the level was accepted";
    const std::string& message = result.ErrorMessage();
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // check. The closing ": " makes the path exact: a message about content.stars[0].type does not
    // pass for content.stars[0].
    EXPECT_EQ(message.rfind(file + ": " + path + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(fragment), std::string::npos) << message;
    // A message has to stay on one line, even when it quotes text from the level.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }

 private:
  LogSink previous_;
};

TEST_F(LevelFault, EachBrokenFieldOfTheFullFixtureIsNamed) {
  const Json full = Json::parse(test::ReadText(test::FixturePath("full.json")));
  // The message must begin with the expected path, so a patch must not cause another fault that
  // the loader would report ahead of the intended one.
  const std::vector<FaultCase> cases = {
      {"wrong colour class",
       {{"/content/stars/0/type", "Bleu"}},
       "content.stars[0].type",
       "unknown BlockType \"Bleu\" (did you mean \"Blue\"?)"},
      {"wrong area type",
       {{"/content/drawAreas/0/typeArea", "Sideways"}},
       "content.drawAreas[0].typeArea",
       "unknown AreaType \"Sideways\"; expected one of None, Static, Up, Right, Down, Left"},
      {"missing field", {{"/content/stars/0/position", std::nullopt}}, "content.stars[0].position", "is missing"},
      {"missing top-level field", {{"/maxInk", std::nullopt}}, "maxInk", "is missing"},
      {"unknown field",
       {{"/content/stars/0/postion", Json::array({0, 0})}},
       "content.stars[0].postion",
       "unknown field (did you mean \"position\"?)"},
      {"target of another goal mode",
       {{"/goal", Json{{"mode", 1}, {"totalStar", 1}, {"totalStarBox", 3}}}},
       "goal.totalStarBox",
       "is no target of mode 1 but of modes 3 and 4; mode 1 takes totalStar"},
      {"unknown kind",
       {{"/content/objects/1/kind", "Coins"}},
       "content.objects[1].kind",
       "unknown kind \"Coins\" for objects; expected DeadZone, Coin"},
      {"wrong json type", {{"/isTutorial", "no"}}, "isTutorial", "expected true or false, found a string"},
      {"fractional ink", {{"/maxInk", 20.5}}, "maxInk", "expected a whole number"},
      {"no ink", {{"/maxInk", 0}}, "maxInk", "must be from 1 to 1000, found 0"},
      {"point of one number",
       {{"/content/stars/0/position", Json::array({1})}},
       "content.stars[0].position",
       "expected a point [x, y]"},
      {"number beyond float",
       {{"/content/objects/1/position/0", 1e39}},
       "content.objects[1].position[0]",
       "is not a finite number"},
      {"newer schema", {{"/schemaVersion", 2}}, "schemaVersion", "version 2 is not readable here"},
      {"no description", {{"/description", ""}}, "description", "is empty"},
      {"theme out of range", {{"/theme/themeId", 40}}, "theme.themeId", "must be from 0 to 37"},
      {"goal mode 5", {{"/goal/mode", 5}}, "goal.mode", "goal modes are 1 to 4"},
      {"star out of the field",
       {{"/content/stars/0/position", Json::array({4, 0})}},
       "content.stars[0].position",
       "(4, 0) lies outside the field"},
      {"star box count mismatch",
       {{"/goal/totalStarBox", 2}},
       "goal.totalStarBox",
       "wants 2 but the level has 3 star boxes"},
      {"more stars wanted than exist",
       {{"/goal", Json{{"mode", 1}, {"totalStar", 3}}}},
       "goal.totalStar",
       "wants 3 stars but the level has 2 stars"},
      {"mode 4 medals beyond the stars",
       {{"/goal", Json{{"mode", 4}, {"totalStarBox", 1}, {"totalStar", 3}}}},
       "goal.totalStar",
       "wants 3 but the level has 2 stars"},
      {"drop goal without collector",
       {{"/goal", Json{{"mode", 2}, {"totalMass", 60}, {"type", "Blue"}}}, {"/content/collector", std::nullopt}},
       "content.collector",
       "needs a collector"},
      {"star box that cannot pop (no zone of its colour and no laser)",
       {{"/content/goals/2/type", "Blue"},
        {"/content/objects/4", Json{{"kind", "Coin"}, {"position", Json::array({0, 0})}}}},
       "content.starBoxes[2].type",
       "no delivery zone of colour class Red and no laser"},
      {"star nothing collects",
       {{"/goal", Json{{"mode", 1}, {"totalStar", 1}}},
        {"/content/starBoxes", Json::array()},
        {"/content/stars/0/type", "Olive"}},
       "content.stars[0].type",
       "nothing can collect this star"},
      {"star box where the level restarts",
       {{"/content/starBoxes/0/position", Json::array({0, -4.6})}},
       "content.starBoxes[0].position",
       "outside the star box's area"},
      {"star box whose watched point starts below the restart line",
       {{"/content/starBoxes/0/position", Json::array({0, -3.4})}},
       "content.starBoxes[0].position",
       "outside the star box's area"},
      {"clockwise ground",
       {{"/content/static/1/points", Json::array({Json::array({-0.6, 0.1}), Json::array({0.6, 0.1}),
                                                  Json::array({0.6, -0.1}), Json::array({-0.6, -0.1})})}},
       "content.static[1].points",
       "winds clockwise"},
      {"ground beyond the surroundings",
       {{"/content/static/1/position", Json::array({-5.5, -1.8})}},
       "content.static[1].points[0]",
       "outside the field's surroundings"},
      {"polygon of two points",
       {{"/content/starBoxes/2/shape/points", Json::array({Json::array({0, 0}), Json::array({1, 0})})}},
       "content.starBoxes[2].shape.points",
       "at least 3 points, found 2"},
      {"zero-sized zone", {{"/content/goals/0/size", Json::array({0, 1})}}, "content.goals[0].size", "greater than 0"},
      {"zone ten fields wide",
       {{"/content/objects/0/size", Json::array({1e30, 0.3})}},
       "content.objects[0].size",
       "must be at most 100, found (1e+30, 0.3)"},
      {"density no physics can step",
       {{"/content/blocks/0/density", 1e6}},
       "content.blocks[0].density",
       "must be at most 10000, found 1e+06"},
      {"inverted draw area",
       {{"/content/drawAreas/0/bounds/left", 3}},
       "content.drawAreas[0].bounds",
       "left (3) must be less than right (2.5)"},
      {"ghost path without length",
       {{"/content/stars/1/path/points", Json::array({Json::array({-1, 2.5})})}},
       "content.stars[1].path.points",
       "no length"},
      {"hints out of order", {{"/content/hints/1/number", 3}}, "content.hints[1].number", "expected 2, found 3"},
      {"hint of one point",
       {{"/content/hints/1/points", Json::array({Json::array({1, 0.5})})}},
       "content.hints[1].points",
       "at least 2 points, found 1"},
      {"hint starting off the draw areas",
       {{"/content/hints/1/points/0", Json::array({0, -2})}},
       "content.hints[1].points[0]",
       "outside every draw area"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy per case keeps one case's damage out of the next.
    Json broken = full;
    for (const Patch& patch : c.patches) {
      const Json::json_pointer pointer(patch.pointer);
      if (patch.value) {
        // Indexing by pointer creates an object member that does not exist yet, which is how the
        // misspelt "postion" gets in beside the real "position".
        broken[pointer] = *patch.value;
      } else {
        // Erasing goes through the parent: "/content/stars/0/position" erases "position" from star
        // 0, and "/maxInk" has the root as its parent. Erasing by key works on objects only, so a
        // patch without a value must name a member, not an array element.
        broken[pointer.parent_pointer()].erase(pointer.back());
      }
    }
    ExpectFault(ParseLevelFile(broken.dump(), "normal/007.json"), "normal/007.json", c.path, c.fragment);
  }
}

// Broken syntax and a repeated key cannot be produced by patching, because a parsed document holds
// neither; such faults need text of their own.
TEST_F(LevelFault, BadFixtureFilesAreNamed) {
  struct FileCase {
    const char* file;
    // A JSON path, or the line and column when the text does not parse and there is no path to
    // give.
    std::string where;
    std::string fragment;
  };
  const FileCase cases[] = {
      {"bad/broken-json.json", "line 6, column 14", "broken JSON: syntax error while parsing object"},
      {"bad/bowtie-ground.json", "content.static[0].points",
       "the outline crosses itself: edge 0 (points 0 to 1) meets edge 2 (points 2 to 3) at (0, 0)"},
      {"bad/duplicate-key.json", "content.stars[1].position", "appears twice in its object"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path file = test::FixturePath(c.file);
    // The message must open with the path exactly as it was given to the loader, folders included.
    ExpectFault(LoadLevelFile(file), file.string(), c.where, c.fragment);
  }
}

// The minimal fixture with its star of type `type`.
std::string StarOfType(const std::string& type) {
  Json level = Json::parse(test::ReadText(test::FixturePath("minimal.json")));
  // dump() escapes control characters, so the text stays valid JSON and the loader meets the raw
  // characters only after decoding the string.
  level["content"]["stars"][0]["type"] = type;
  return level.dump();
}

// Control characters from the level must appear escaped in the message, whether they come from a
// key or from a value.
TEST_F(LevelFault, AKeyOrValueWithALineBreakIsReportedOnOneLine) {
  const struct {
    const char* name;
    // In the raw literal of the first case, \n is two characters, a JSON escape; the parser turns
    // it into a real line break inside the key.
    std::string text;
    std::string shown;
  } cases[] = {
      {"key twice", R"({"a\nb": 1, "a\nb": 2})", "a\\nb: appears twice"},
      {"a star's type", StarOfType("Big\r\x01"), "Big\\r\\u0001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Result<LevelFile> level = ParseLevelFile(c.text, "loose.json");
    ASSERT_FALSE(level.Ok());
    // Looks for any one of the three characters, not for the sequence.
    EXPECT_EQ(level.ErrorMessage().find_first_of("\n\r\x01"), std::string::npos) << level.ErrorMessage();
    EXPECT_NE(level.ErrorMessage().find(c.shown), std::string::npos) << level.ErrorMessage();
  }
}

// The same text passes with the default options and fails once hints are required, so the option
// alone makes the difference. The list is emptied, not removed.
TEST_F(LevelFault, CatalogueLevelsNeedHints) {
  Json level = Json::parse(test::ReadText(test::FixturePath("minimal.json")));
  level["content"]["hints"] = Json::array();
  EXPECT_TRUE(ParseLevelFile(level.dump(), "loose.json").Ok());
  ExpectFault(ParseLevelFile(level.dump(), "normal/001.json", {.requireHints = true}), "normal/001.json",
              "content.hints", "needs at least one hint line");
}

// With no content to point into, the words "the file" stand where the JSON path would be.
TEST_F(LevelFault, MissingFileIsNamed) {
  const std::filesystem::path file = test::FixturePath("no-such-level.json");
  ExpectFault(LoadLevelFile(file), file.string(), "the file", "cannot be read");
}

}  // namespace
}  // namespace inkleap
