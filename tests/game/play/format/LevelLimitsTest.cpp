/*
 * Feeds level texts to ParseLevelFile and checks how the ceilings of the level format are kept.
 * One test passes malformed or oversize texts and expects a single-line refusal that names the
 * source and the broken limit, within a time bound. The other serializes a level filled to its
 * caps and expects the parser to take it back. Together they pin the limits from both sides: just
 * past a ceiling fails, exactly at it loads. The fixture swaps the log sink around each test.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/Log.h"
#include "play/format/LevelFileIO.h"
#include "play/format/LevelLimits.h"
#include "support/LevelAtCaps.h"

namespace inkleap {
namespace {

// Keeps the expected faults out of the test output.
class LevelLimits : public testing::Test {
 protected:
  // SetLogSink hands back the sink it replaces. Keeping it lets TearDown put it back, since the
  // sink outlives a single test and later tests would otherwise stay silent.
  void SetUp() override {
    previous_ = SetLogSink([](std::string_view) {});
  }
  void TearDown() override { SetLogSink(previous_); }

 private:
  LogSink previous_;
};

// Zero repeats give an empty text. The full size is reserved first because some cases ask for
// 100000 pieces.
std::string Repeated(std::string_view piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A level text with `objects` as the content's objects holder (a JSON array's inside).
std::string LevelWithObjects(const std::string& objects) {
  // The rest of the level is well formed, so a refusal comes from what is put into "objects". The
  // text goes in verbatim and must not end in a comma.
  return R"({"schemaVersion": 1, "description": "d", "goal": {"mode": 1, "totalStar": 1}, "maxInk": 20,
    "isTutorial": false, "sliceLimit": false, "content": {
    "drawAreas": [{"kind": "DrawArea", "typeArea": "Down", "colorArea": "None",
                   "bounds": {"left": -2, "right": 2, "top": 3, "bottom": 1}}],
    "stars": [{"kind": "Star", "type": "None", "position": [0, -2]}],
    "objects": [)" + objects + "]}}";
}

// Spreads the points evenly on a circle around the origin: four points of radius 1 are (1,0),
// (0,1), (-1,0) and (0,-1). Each point but the first is preceded by a comma, so the result fits
// straight between brackets.
std::string Points(size_t count, float radius) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    const double angle = 6.283185307179586 * static_cast<double>(i) / static_cast<double>(count);
    text += (i ? "," : "") + std::string("[") + std::to_string(radius * std::cos(angle)) + "," +
            std::to_string(radius * std::sin(angle)) + "]";
  }
  return text;
}

TEST_F(LevelLimits, HostileFilesAreRefusedQuicklyWithOneLine) {
  // The trailing comma makes the text repeatable; a list built from it has to drop its last
  // character.
  const std::string coin = R"({"kind": "Coin", "position": [0, 0]},)";
  struct Case {
    const char* name;
    std::string text;
    std::string fragment;  // what the message must say
  };
  const std::string manyCoins = Repeated(coin, MAX_OBJECTS_PER_KIND + 1);
  // The 8000 coins take 37 bytes each, about 296000 in all, and also break the limit per kind; the
  // expected message shows that the size is checked first. The polygon case finds the offset of
  // "stars" in an empty level, which fits because both texts are the same up to the objects. The
  // long rope has only 6 nodes, but five pieces of about 5.1 make 25.5, over the 24 allowed.
  const Case cases[] = {
      {"nested 100000 deep", R"({"schemaVersion":)" + Repeated("[", 100000) + Repeated("]", 100000) + "}",
       "nested deeper than 16 arrays and objects"},
      {"a number beyond the double range", R"({"schemaVersion": 1e309})", "broken JSON"},
      {"larger than the file ceiling", LevelWithObjects(Repeated(coin, 8000) + coin.substr(0, coin.size() - 1)),
       "more than the 262144 allowed"},
      {"an object of 40 fields", "{" + Repeated(R"("a":1,)", 0) + [] {
         // Builds "k0" to "k39", all different, so the count of fields is what gets refused and
         // not a repeated key.
         std::string keys;
         for (int i = 0; i < 40; ++i) keys += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":1";
         return keys;
       }() + "}",
       "an object has at most 32"},
      {"an array of 2000 elements", R"({"schemaVersion": [)" + Repeated("1,", 1999) + "1]}",
       "an array has at most 1024"},
      {"65 coins", LevelWithObjects(manyCoins.substr(0, manyCoins.size() - 1)),
       "holds 65 Coin objects; a level has at most 64 of one kind"},
      {"a polygon of 129 points",
       LevelWithObjects(R"({"kind": "Coin", "position": [0, 0]})").insert(
           LevelWithObjects("").find(R"("stars")"),
           R"("static": [{"kind": "Ground", "position": [0, 0], "points": [)" + Points(129, 1) + "]}],"),
       "a polygon has at most 128 points, found 129"},
      {"five ropes", LevelWithObjects(Repeated(R"({"kind": "Rope", "nodes": [[0,0],[1,1]]},)", 4) +
                                      R"({"kind": "Rope", "nodes": [[0,0],[1,1]]})"),
       "holds 5 Rope objects; a level has at most 4"},
      {"a rope of 17 nodes", LevelWithObjects(R"({"kind": "Rope", "nodes": [)" + Points(17, 1) + "]}"),
       "a rope has at most 16 nodes, found 17"},
      {"a rope longer than the ceiling",
       LevelWithObjects(R"({"kind": "Rope", "nodes": [[-2.5,4],[2.5,3],[-2.5,2],[2.5,1],[-2.5,0],[2.5,-1]]})"),
       "a rope is at most 24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    const Result<LevelFile> level = ParseLevelFile(c.text, "hostile.json");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // An accepted text ends the test here, since the checks below read the error message.
    ASSERT_FALSE(level.Ok());
    EXPECT_NE(level.ErrorMessage().find(c.fragment), std::string::npos) << level.ErrorMessage();
    EXPECT_EQ(level.ErrorMessage().find('\n'), std::string::npos) << level.ErrorMessage();
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(level.ErrorMessage().rfind("hostile.json: ", 0), 0u) << level.ErrorMessage();
    // A refusal reads the text once; the old reader took minutes on some of these.
    EXPECT_LT(seconds, 5.0);
  }
}

TEST_F(LevelLimits, AFileAtEveryCeilingLoads) {
  const std::string text = SerializeLevelFile(test::LevelAtCaps());
  // The writer's own output for a full level has to fit the byte ceiling, or a level within the
  // object limits could be saved but not loaded.
  EXPECT_LE(text.size(), MAX_LEVEL_FILE_BYTES);
  const Result<LevelFile> level = ParseLevelFile(text, "caps.json");
  ASSERT_TRUE(level.Ok()) << level.ErrorMessage();
  // The object ceiling counts six lists together, so the sum also shows that none of them lost an
  // entry on the way.
  EXPECT_EQ(level->content.objects.size() + level->content.scenery.size() + level->content.drawAreas.size() +
                level->content.stars.size() + level->content.hints.size() + level->content.blocks.size(),
            MAX_OBJECTS);
}

}  // namespace
}  // namespace inkleap
