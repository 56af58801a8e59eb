#pragma once
// The rich-text tags of the game's strings: <color=#RRGGBB>, <color=#RRGGBBAA>, <size=N>, <b> and their
// closing tags, nested in any order, plus line breaks ('\n' stays in the run text). A tag that is unknown,
// malformed or closes nothing is shown as plain text, so a typo in a string is visible rather than lost.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace inkleap {

// A stretch of text drawn in one style.
struct TextRun {
  std::string text;  // UTF-8, tags removed, may contain '\n'
  Color color;
  float size = 0.0f;  // font size in layout units
  bool bold = false;

  bool operator==(const TextRun&) const = default;
};

// Splits `source` into runs; text outside any tag gets the base style. Neighbouring runs always differ
// in style, and no run is empty (so "" gives no runs). Unclosed tags last to the end of the text.
std::vector<TextRun> ParseRichText(std::string_view source, Color baseColor, float baseSize, bool baseBold = false);

}  // namespace inkleap
