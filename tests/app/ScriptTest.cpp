/*
 * Feeds literal script lines, whole scripts and argument arrays to the parsers and compares what
 * comes back, for accepted and refused input alike. Each parser returns a Result, so a refusal is
 * an ordinary value seen through Ok(). ASSERT_TRUE on Ok() ends the test at once, which lets the
 * lines after it dereference the result.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Script.h"

namespace inkleap {
namespace {

TEST(Script, SplitsWordsQuotesAndComments) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  // A quoted empty text still counts as a word, while a line holding only a comment gives none. A
  // tab separates words as a space does, and a trailing carriage return is dropped.
  const Case cases[] = {
      {"wait 1.5", {"wait", "1.5"}},
      {"  tap \"Next Level\"  # the result panel", {"tap", "Next Level"}},
      {"expect-text \"say \\\"hi\\\"\"", {"expect-text", "say \"hi\""}},
      {"# only a comment", {}},
      {"draw 0 0\t1 1\r", {"draw", "0", "0", "1", "1"}},
      {"tap \"\"", {"tap", ""}},
  };
  for (const Case& c : cases) {
    Result<std::vector<std::string>> words = SplitScriptLine(c.line);
    ASSERT_TRUE(words.Ok()) << c.line;
    EXPECT_EQ(*words, c.words) << c.line;
  }
  EXPECT_FALSE(SplitScriptLine("tap \"unclosed").Ok());
}

TEST(Script, CommandsKeepTheirLineNumbers) {
  Result<std::vector<ScriptCommand>> script = ParseScript("wait 1\n\n# note\nkey back\n");
  ASSERT_TRUE(script.Ok());
  ASSERT_EQ(script->size(), 2u);
  EXPECT_EQ((*script)[1].line, 4);
  EXPECT_EQ((*script)[1].verb, "key");
  EXPECT_EQ((*script)[1].args, std::vector<std::string>{"back"});

  Result<std::vector<ScriptCommand>> bad = ParseScript("wait 1\ntap \"oops\n");
  ASSERT_FALSE(bad.Ok());
  EXPECT_NE(bad.ErrorMessage().find("line 2"), std::string::npos);
}

TEST(Options, FlagsAndErrors) {
  const char* good[] = {"inkleap", "--script", "a.script", "--seed", "42", "--data-dir", "/tmp/x"};
  // The count includes the program name: 1 + 3 flags with a value each = 7.
  Result<Options> o = ParseOptions(7, good);
  ASSERT_TRUE(o.Ok());
  EXPECT_TRUE(o->engine.headless) << "a script implies headless";
  EXPECT_EQ(o->engine.seed, 42u);
  EXPECT_EQ(o->engine.dataDir->string(), "/tmp/x");

  const char* badSeed[] = {"inkleap", "--seed", "x1"};
  EXPECT_FALSE(ParseOptions(3, badSeed).Ok());
  const char* missing[] = {"inkleap", "--data-dir"};
  EXPECT_FALSE(ParseOptions(2, missing).Ok());
  const char* unknown[] = {"inkleap", "--fly"};
  EXPECT_FALSE(ParseOptions(2, unknown).Ok());
  const char* clock[] = {"inkleap", "--network-clock", "https://time.example.org/"};
  EXPECT_EQ(ParseOptions(3, clock)->engine.networkClockUrl, "https://time.example.org/");
  const char* badClock[] = {"inkleap", "--network-clock", "ftp://time.example.org/"};
  EXPECT_FALSE(ParseOptions(3, badClock).Ok());
  // An empty directory would silently be the player's own data directory.
  const char* emptyDir[] = {"inkleap", "--data-dir", ""};
  const Result<Options> refused = ParseOptions(3, emptyDir);
  ASSERT_FALSE(refused.Ok());
  EXPECT_EQ(refused.ErrorMessage(), "--data-dir needs a directory, not an empty text");
}

}  // namespace
}  // namespace inkleap
