#pragma once
// Lays (rich) text into a box: wrapping, alignment, line spacing and best-fit shrinking, giving glyph
// quads ready to draw and the measured size. Layout units are whatever the caller's box is in (UI
// reference units, target pixels); `rasterScale` says how many target pixels one unit covers, so glyphs
// are rasterized sharp at the size they are shown. Works headless: measuring never rasterizes.

#include <limits>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/text/FontLibrary.h"

namespace inkleap {

class GlyphAtlas;

// Where each line sits across the box.
enum class HorizontalAlign : uint8_t { Left, Center, Right };
// Where the block of lines sits down the box.
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

// How a text is set. Sizes are in layout units.
struct TextStyle {
  FontFace face = FontFace::Body;
  float fontSize = 24.0f;
  Color color = Color::White();
  bool bold = false;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;            // break lines at spaces (or inside a word too long for a line)
  float lineSpacing = 1.0f;    // multiple of the font's line distance
  bool richText = true;        // interpret <color>, <size>, <b>; otherwise tags are plain text
  bool bestFit = false;        // shrink (down to minFontSize) until the text fits the box
  float minFontSize = 10.0f;
  float rasterScale = 1.0f;    // target pixels per layout unit
};

// One glyph to draw: a rectangle in layout units (y down, box top-left at 0,0) over an atlas region.
struct GlyphQuad {
  Rect rect;
  Rect uv;
  TextureId texture = NO_TEXTURE;
  Color color;
};

// The result of laying out a text in a box.
struct TextLayout {
  std::vector<GlyphQuad> quads;
  Vec2 size;            // widest line and height of all lines, layout units
  Rect bounds;          // where the lines sit in the box after alignment
  float fontSize = 0.0f;  // base size used (smaller than the style's after best fit)
  int lineCount = 0;
};

// A width that never wraps.
inline constexpr float UNLIMITED_WIDTH = std::numeric_limits<float>::infinity();

// Lays `text` into a box of `boxSize` (layout units), rasterizing the glyphs it uses.
TextLayout LayoutText(GlyphAtlas& atlas, std::string_view text, const TextStyle& style, Vec2 boxSize);

// Size the text takes when wrapped at `wrapWidth` (UNLIMITED_WIDTH: its preferred one-line width), without
// rasterizing. Best fit is not applied: this is the size at the style's font size.
Vec2 MeasureText(GlyphAtlas& atlas, std::string_view text, const TextStyle& style, float wrapWidth = UNLIMITED_WIDTH);

// Appends the layout's glyphs as textured quads, mapped by `transform` (layout units to target pixels).
// Each glyph's colour is multiplied by `tint`, and its alpha by `alpha` too (for fades). Keeps the list's
// current clip.
void DrawText(DrawList& list, const TextLayout& layout, const Mat23& transform, Color tint = Color::White(),
              float alpha = 1.0f);
// Same, moved by `offset` target pixels.
void DrawText(DrawList& list, const TextLayout& layout, Vec2 offset, Color tint = Color::White(), float alpha = 1.0f);

}  // namespace inkleap
