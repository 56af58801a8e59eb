/*
 * Checks the parser that turns tagged text into runs of equal colour, size and weight. Parsing
 * starts from the base style passed in; an opening tag overrides one property, and its closing tag
 * brings back the value before. Exact cases come first, then malformed tags that must remain
 * visible, then random mixtures held to loose limits. Together they guard the rule that text is
 * not lost because a tag is broken.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/text/RichText.h"

namespace inkleap {
namespace {

constexpr float BASE_SIZE = 24.0f;
const Color BASE = Color::White();

Color Hex(std::string_view text) { return Color::FromHex(text).value(); }

struct ParseCase {
  const char* name;
  std::string source;
  std::vector<TextRun> runs;
};

TEST(RichText, ParsesTagsIntoRuns) {
  const Color grey = Hex("#878787"), green = Hex("#00FF00"), red = Hex("#FF0000");
  // In the crossed case the bold tag closes while the colour is still open, so 'a' is bold red and
  // 'b' plain red: each property is closed on its own. In the alpha case the last two hex digits,
  // 80, are 128, giving an opacity of 128 / 255.
  const ParseCase cases[] = {
      {"score digits", "<color=#878787>00</color>7", {{"00", grey, BASE_SIZE, false}, {"7", BASE, BASE_SIZE, false}}},
      {"alpha channel", "<color=#FF000080>a</color>", {{"a", Color{1, 0, 0, 128 / 255.0f}, BASE_SIZE, false}}},
      {"size", "x<size=40>big</size>", {{"x", BASE, BASE_SIZE, false}, {"big", BASE, 40, false}}},
      {"nested",
       "<b>x<color=#00FF00>y<size=40>z</size></color></b>w",
       {{"x", BASE, BASE_SIZE, true}, {"y", green, BASE_SIZE, true}, {"z", green, 40, true}, {"w", BASE, BASE_SIZE, false}}},
      {"inner colour wins and pops back",
       "<color=#FF0000>a<color=#00FF00>b</color>c</color>",
       {{"a", red, BASE_SIZE, false}, {"b", green, BASE_SIZE, false}, {"c", red, BASE_SIZE, false}}},
      {"crossed closing order", "<b><color=#FF0000>a</b>b</color>", {{"a", red, BASE_SIZE, true}, {"b", red, BASE_SIZE, false}}},
      {"unclosed lasts to the end", "<b>bold <size=30>to the end", {{"bold ", BASE, BASE_SIZE, true}, {"to the end", BASE, 30, true}}},
      {"line breaks stay in the text", "a\n<b>b</b>\nc",
       {{"a\n", BASE, BASE_SIZE, false}, {"b", BASE, BASE_SIZE, true}, {"\nc", BASE, BASE_SIZE, false}}},
      {"tag names ignore case, values may be quoted", "<COLOR=\"#00ff00\">g</Color>", {{"g", green, BASE_SIZE, false}}},
      {"fractional size", "<size=12.5>s</size>", {{"s", BASE, 12.5f, false}}},
      {"spaces around a size", "<size=24  >s</size>", {{"s", BASE, 24, false}}},
      {"empty text", "", {}},
      {"tags around nothing", "<b></b><color=#FF0000></color>", {}},
      {"stray '<' before a tag", "<<b>x", {{"<", BASE, BASE_SIZE, false}, {"x", BASE, BASE_SIZE, true}}},
      {"equal neighbours merge", "a<b></b>b", {{"ab", BASE, BASE_SIZE, false}}},
  };
  for (const ParseCase& c : cases) {
    // Comparing whole vectors also fails on extra empty runs and on neighbours of equal style left
    // unmerged.
    EXPECT_EQ(ParseRichText(c.source, BASE, BASE_SIZE), c.runs) << c.name;
  }
}

TEST(RichText, ShowsMalformedAndUnknownTagsAsText) {
  const char* const sources[] = {
      "<color=#12>x</color>",   // too few digits; the closing tag then closes nothing
      "<color=878787>x",        // hex without '#'
      "<color=#GGGGGG>x",
      "<size=abc>x", "<size=0>x", "<size=-3>x", "<size=>x", "<size=99999>x",
      "<size=40 x",             // never closed
      "</b>x", "</size>", "</color>",
      "<i>x</i>", "<br>", "<>", "a < b > c", "1 < 2", "<b", "<b=1>x",
  };
  for (const char* source : sources) {
    const std::vector<TextRun> runs = ParseRichText(source, BASE, BASE_SIZE);
    std::string shown;
    // The runs are joined because the test fixes only the combined text, not how a rejected tag is
    // split into runs.
    for (const TextRun& run : runs) shown += run.text;
    // Every character stays visible, whatever was (not) understood around it.
    EXPECT_EQ(shown, source) << source;
  }
}

TEST(RichText, RandomTagSoupNeverLosesPlainText) {
  // Strings built from tag fragments; whatever they parse to, text without '<' survives unchanged.
  const char* const pieces[] = {"<", ">", "/", "b", "color", "size", "=", "#", "FF00", "80", "40", "x", " ", "\n", "é"};
  // The fixed seed gives the same 2000 strings on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int n = 0; n < 2000; ++n) {
    std::string source;
    const int count = static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) source += pieces[random() % std::size(pieces)];
    // The last argument alternates, so both of its settings get 1000 strings.
    const std::vector<TextRun> runs = ParseRichText(source, BASE, BASE_SIZE, n % 2 == 0);
    size_t shown = 0;
    for (const TextRun& run : runs) {
      EXPECT_FALSE(run.text.empty()) << source;
      EXPECT_GT(run.size, 0.0f) << source;
      shown += run.text.size();
    }
    // Recognised tags vanish from the output, so it may be shorter than the source but not longer.
    // Without a '<' no tag can begin, and the length must match exactly.
    EXPECT_LE(shown, source.size()) << source;
    if (source.find('<') == std::string::npos) {
      EXPECT_EQ(shown, source.size()) << source;
    }
  }
}

}  // namespace
}  // namespace inkleap
