// The --level and --levels options of the game's command line.

#include <gtest/gtest.h>

#include "app/Options.h"

namespace inkleap {
namespace {

TEST(LevelChoice, ModeAndNumber) {
  struct Case {
    const char* text;
    bool ok;
    const char* mode;
    int level;
  };
  // A valid choice is a known mode, a slash and a whole number from 1 up. Leading zeros are
  // dropped, so "normal/007" gives 7, while "normal/7x" fails on its trailing letter and "/7" on
  // its empty mode.
  const Case cases[] = {
      {"normal/7", true, "normal", 7},   {"hardest/3", true, "hardest", 3}, {"challenge/14", true, "challenge", 14},
      {"normal/007", true, "normal", 7}, {"normal/0", false, "", 0},        {"normal/-1", false, "", 0},
      {"ocean/1", false, "", 0},         {"normal", false, "", 0},          {"normal/7x", false, "", 0},
      {"/7", false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<LevelChoice> choice = ParseLevelChoice(c.text);
    // Asserting in both directions means choice is only dereferenced below when it holds a value.
    ASSERT_EQ(choice.Ok(), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(choice->mode, c.mode);
    EXPECT_EQ(choice->level, c.level);
  }
}

TEST(LevelChoice, CommandLine) {
  const char* argv[] = {"inkleap", "--level", "hardest/2", "--levels", "/tmp/levels"};
  // The count of 5 includes the program name, as in main.
  Result<Options> options = ParseOptions(5, argv);
  ASSERT_TRUE(options.Ok()) << options.ErrorMessage();
  ASSERT_TRUE(options->level);
  EXPECT_EQ(options->level->mode, "hardest");
  EXPECT_EQ(options->level->level, 2);
  EXPECT_EQ(options->levels->string(), "/tmp/levels");
  EXPECT_FALSE(options->engine.headless) << "the windowed game takes --level too";

  // A level without a slash and number fails the whole command line instead of being ignored.
  const char* bad[] = {"inkleap", "--level", "hardest"};
  EXPECT_FALSE(ParseOptions(3, bad).Ok());
}

}  // namespace
}  // namespace inkleap
