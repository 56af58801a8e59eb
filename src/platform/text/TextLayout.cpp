/*
 * Shapes text into positioned lines, then turns them into glyph quads aligned in a box. Shaper
 * does the first part in a fixed order: AddChars resolves runs to characters with advances,
 * BreakLines sets pen positions and line ranges, and PlaceLines stacks the baselines. LayoutText
 * may repeat this at smaller sizes for best fit, and rasterizes only the result it keeps;
 * MeasureText stops after shaping. Fonts are measured in whole target pixels and divided by
 * rasterScale to get layout units.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/text/GlyphAtlas.h"
#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

namespace inkleap {

namespace {

// Rounding slack when comparing a line against the box.
constexpr float FIT_EPSILON = 0.01f;

struct Char {
  GlyphKey key;
  Color color;
  float x = 0.0f;        // pen position from the line's start, layout units
  float advance = 0.0f;  // layout units
  int run = 0;           // index into the run metrics
  bool space = false;
  bool newline = false;
};

// Vertical metrics of one run, in layout units.
struct RunMetrics {
  float ascent = 0.0f, descent = 0.0f, lineSkip = 0.0f;
};

struct Line {
  size_t begin = 0, end = 0;  // chars [begin, end)
  float width = 0.0f;         // without trailing spaces
  float baseline = 0.0f;      // from the top of the text block
  RunMetrics metrics;         // tallest run on the line
};

// Lines refer to chars by index and hold copies of their metrics, so a result stays usable after
// the Shaper shapes again.
struct Shaped {
  std::vector<Char> chars;
  std::vector<Line> lines;
  Vec2 size;
};

// Size 24 at raster scale 1.5 opens a 36 pixel font. The lower clamp keeps tiny sizes from
// rounding to zero.
int PixelSize(float size, float rasterScale) {
  return std::clamp(static_cast<int>(std::lround(size * rasterScale)), 1, FontLibrary::MAX_PIXEL_SIZE);
}

class Shaper {
 public:
  // Keeps references to the atlas and style, so both must outlive the Shaper.
  Shaper(GlyphAtlas& atlas, const TextStyle& style) : atlas_(atlas), style_(style) {
    assert(style.fontSize > 0.0f && style.rasterScale > 0.0f && "text needs a positive font size and raster scale");
  }

  // Breaks `text` into positioned lines at base size `size`.
  Shaped Shape(std::string_view text, float size, float wrapWidth) {
    Shaped out;
    AddChars(text, size, out.chars);
    BreakLines(out, wrapWidth);
    PlaceLines(out);
    return out;
  }

  // Rounds to whole target pixels: 10.3 at raster scale 2 becomes 21 / 2 = 10.5.
  float Snap(float value) const { return std::round(value * style_.rasterScale) / style_.rasterScale; }

 private:
  void AddChars(std::string_view text, float size, std::vector<Char>& chars) {
    std::vector<TextRun> runs;
    if (style_.richText) {
      runs = ParseRichText(text, style_.color, style_.fontSize, style_.bold);
    } else if (!text.empty()) {
      runs.push_back({std::string(text), style_.color, style_.fontSize, style_.bold});
    }
    // Sizes from tags shrink in proportion: with a style size of 24 shaped at 12, the scale is 0.5
    // and <size=48> is set at 24.
    const float scale = size / style_.fontSize;
    const float toUnits = 1.0f / style_.rasterScale;
    // Char::run indexes this list, so it must match the text being shaped, not an earlier attempt.
    runMetrics_.clear();
    for (const TextRun& run : runs) {
      const int pixels = PixelSize(run.size * scale, style_.rasterScale);
      const FontMetrics font = atlas_.FontMetricsOf(style_.face, run.bold, pixels);
      const int runIndex = static_cast<int>(runMetrics_.size());
      runMetrics_.push_back({font.ascent * toUnits, font.descent * toUnits, font.lineSkip * toUnits});
      for (size_t pos = 0; pos < run.text.size();) {
        char32_t codepoint = NextCodepoint(run.text, pos);
        Char c;
        c.color = run.color;
        c.run = runIndex;
        if (codepoint == '\n') {
          c.newline = true;
          chars.push_back(c);
          continue;
        }
        if (codepoint == '\t') codepoint = ' ';
        // Other control characters, such as '\r', are dropped here, after newline and tab have
        // been dealt with.
        if (codepoint < 0x20 || codepoint == 0x7F) continue;
        c.key = {style_.face, run.bold, pixels, codepoint};
        c.space = codepoint == ' ' || codepoint == 0x3000;
        c.advance = atlas_.Metrics(c.key).advance * toUnits;
        chars.push_back(c);
      }
    }
  }

  // Closes the line over chars [begin, end). Trailing spaces stay in the range but not in the
  // width, so they do not shift centred or right-aligned text.
  void EndLine(Shaped& out, size_t begin, size_t end) const {
    Line line;
    line.begin = begin;
    line.end = end;
    size_t last = end;
    while (last > begin && out.chars[last - 1].space) --last;
    if (last > begin) line.width = out.chars[last - 1].x + out.chars[last - 1].advance;
    // An empty line takes the size of the line break that ends it (or of the text before it).
    if (begin == end) line.metrics = runMetrics_[out.chars[end < out.chars.size() ? end : end - 1].run];
    for (size_t i = begin; i < end; ++i) {
      const RunMetrics& m = runMetrics_[out.chars[i].run];
      line.metrics.ascent = std::max(line.metrics.ascent, m.ascent);
      line.metrics.descent = std::max(line.metrics.descent, m.descent);
      line.metrics.lineSkip = std::max(line.metrics.lineSkip, m.lineSkip);
    }
    out.lines.push_back(line);
  }

  // Greedy breaking: a line ends at a line break, or before the word that would cross `wrapWidth`
  // (inside a word only when the word alone is wider than a line).
  void BreakLines(Shaped& out, float wrapWidth) {
    std::vector<Char>& chars = out.chars;
    if (chars.empty()) return;
    // With an unlimited width only line breaks end a line.
    const bool wrap = style_.wrap && std::isfinite(wrapWidth);
    const float toUnits = 1.0f / style_.rasterScale;
    size_t lineStart = 0, lastSpace = SIZE_MAX, i = 0;
    float penX = 0.0f;
    bool lineHasInk = false;  // a space is a break opportunity only after some visible text
    while (i < chars.size()) {
      Char& c = chars[i];
      if (c.newline) {
        EndLine(out, lineStart, i);
        lineStart = ++i;
        penX = 0.0f;
        lastSpace = SIZE_MAX;
        lineHasInk = false;
        continue;
      }
      // The first character of a line has no neighbour to kern with. A line break is never the
      // left one either, since lineStart is already past it.
      const float kerning = i > lineStart ? atlas_.Kerning(chars[i - 1].key, c.key) * toUnits : 0.0f;
      const float x = penX + kerning;
      // Spaces may hang over the edge and never force a break. With a width of 100, a pen at 95
      // and an advance of 10, 105 is too wide. Requiring i > lineStart puts at least one character
      // on each line, so a box narrower than a glyph cannot loop forever.
      if (wrap && !c.space && i > lineStart && x + c.advance > wrapWidth + FIT_EPSILON) {
        const size_t end = lastSpace != SIZE_MAX ? lastSpace : i;
        EndLine(out, lineStart, end);
        size_t next = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
        while (next < chars.size() && chars[next].space) ++next;  // a wrapped line starts at its word
        // Steps back to the start of the unfinished word, whose characters then get new pen
        // positions on the next line.
        lineStart = i = next;
        penX = 0.0f;
        lastSpace = SIZE_MAX;
        lineHasInk = false;
        continue;
      }
      c.x = x;
      penX = x + c.advance;
      if (c.space && lineHasInk) lastSpace = i;
      lineHasInk = lineHasInk || !c.space;
      ++i;
    }
    // Runs even when nothing follows the last line break, so "a\n" gives two lines, the second one
    // empty.
    EndLine(out, lineStart, chars.size());
  }

  void PlaceLines(Shaped& out) const {
    float top = 0.0f, width = 0.0f;
    for (size_t k = 0; k < out.lines.size(); ++k) {
      Line& line = out.lines[k];
      // Only the baseline is snapped; top keeps its exact value, so rounding does not add up over
      // many lines.
      line.baseline = Snap(top + line.metrics.ascent);
      width = std::max(width, line.width);
      if (k + 1 < out.lines.size()) {
        top += line.metrics.lineSkip * style_.lineSpacing;
      } else {
        // The last line ends at its glyphs' bottom, not after the gap to a next line.
        out.size = {width, top + line.metrics.ascent + line.metrics.descent};
      }
    }
  }

  GlyphAtlas& atlas_;
  const TextStyle& style_;
  std::vector<RunMetrics> runMetrics_;
};

bool Fits(const Shaped& shaped, Vec2 box) {
  return shaped.size.x <= box.x + FIT_EPSILON && shaped.size.y <= box.y + FIT_EPSILON;
}

// Centring 60 in 100 gives 20 and right alignment 40. Content larger than the box gives a negative
// offset, and an unlimited box gives 0 because there is no far edge to align to.
float AlignOffset(float space, float used, int align) {
  if (!std::isfinite(space) || align == 0) return 0.0f;
  return align == 1 ? (space - used) * 0.5f : space - used;
}

}  // namespace

TextLayout LayoutText(GlyphAtlas& atlas, std::string_view text, const TextStyle& style, Vec2 boxSize) {
  Shaper shaper(atlas, style);
  float size = style.fontSize;
  Shaped shaped = shaper.Shape(text, size, boxSize.x);
  if (style.bestFit && !Fits(shaped, boxSize)) {
    // Largest whole size that fits, by bisection over [minFontSize, fontSize).
    int low = std::max(1, static_cast<int>(std::ceil(style.minFontSize)));
    // The full size has just failed, so the search starts below it: for 24 with a minimum of 10 it
    // covers 10 to 23 and tries 16 first. Bisection relies on smaller sizes fitting whenever a
    // larger one does.
    int high = static_cast<int>(std::ceil(style.fontSize)) - 1;
    std::optional<Shaped> best;
    float bestSize = 0.0f;
    while (low <= high) {
      const int middle = (low + high) / 2;
      Shaped attempt = shaper.Shape(text, static_cast<float>(middle), boxSize.x);
      if (Fits(attempt, boxSize)) {
        best = std::move(attempt);
        bestSize = static_cast<float>(middle);
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    // Nothing fits even at the minimum: use the minimum and let the text overflow. When the
    // minimum is not below the style's size, the first shaping stands.
    if (!best && style.minFontSize < style.fontSize) {
      bestSize = std::max(1.0f, std::ceil(style.minFontSize));
      best = shaper.Shape(text, bestSize, boxSize.x);
    }
    if (best) {
      shaped = std::move(*best);
      size = bestSize;
    }
  }

  TextLayout layout;
  layout.fontSize = size;
  layout.size = shaped.size;
  layout.lineCount = static_cast<int>(shaped.lines.size());
  const float top = shaper.Snap(AlignOffset(boxSize.y, shaped.size.y, static_cast<int>(style.vertical)));
  float left = UNLIMITED_WIDTH;
  const float toUnits = 1.0f / style.rasterScale;
  for (const Line& line : shaped.lines) {
    const float lineX = shaper.Snap(AlignOffset(boxSize.x, line.width, static_cast<int>(style.horizontal)));
    // Ends as the left edge of the line that starts furthest left, which becomes the left of the
    // bounds.
    left = std::min(left, lineX);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Char& c = shaped.chars[i];
      if (c.space) continue;
      const AtlasGlyph& glyph = atlas.Rasterized(c.key);
      if (glyph.texture == NO_TEXTURE || glyph.size.x <= 0.0f) continue;
      // The glyph offset is in target pixels from the pen on the baseline, hence the conversion
      // before adding it to the line's position.
      const Vec2 origin{lineX + c.x + glyph.offset.x * toUnits, top + line.baseline + glyph.offset.y * toUnits};
      layout.quads.push_back({{origin.x, origin.y, glyph.size.x * toUnits, glyph.size.y * toUnits}, glyph.uv,
                              glyph.texture, c.color});
    }
  }
  layout.bounds = {shaped.lines.empty() ? 0.0f : left, top, shaped.size.x, shaped.size.y};
  return layout;
}

// Shapes exactly as LayoutText's first pass does, so without best fit both report the same size
// for the same width.
Vec2 MeasureText(GlyphAtlas& atlas, std::string_view text, const TextStyle& style, float wrapWidth) {
  Shaper shaper(atlas, style);
  return shaper.Shape(text, style.fontSize, wrapWidth).size;
}

}  // namespace inkleap
