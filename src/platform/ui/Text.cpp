#include "platform/ui/Text.h"

#include <cmath>

#include "platform/graphics/RenderContext.h"
#include "platform/text/RichText.h"

namespace inkleap {

namespace {

// Glyphs are rasterized at scales rounded to quarter octaves, so a text that pops or pulses reuses a
// few glyph sizes instead of filling the atlas with one size per frame.
float QuantizeRasterScale(float scale) { return std::exp2(std::round(std::log2(scale) * 4.0f) / 4.0f); }

// Below this many pixels per unit a text is too small to read (a panel scaling up from 0).
constexpr float MIN_VISIBLE_SCALE = 0.05f;

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

std::string Text::PlainText() const {
  if (!style_.richText) return text_;
  std::string plain;
  for (const TextRun& run : ParseRichText(text_, Color::White(), style_.fontSize)) plain += run.text;
  return plain;
}

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  Change(style_.horizontal, horizontal);
  Change(style_.vertical, vertical);
}

void Text::SetBestFit(bool bestFit, float minFontSize) {
  Change(style_.bestFit, bestFit);
  Change(style_.minFontSize, minFontSize);
}

TextStyle Text::Style() const {
  TextStyle style = style_;
  style.color = GetColor().WithAlpha(1.0f);
  return style;
}

Vec2 Text::PreferredSize(GlyphAtlas& atlas, float wrapWidth) const {
  return MeasureText(atlas, text_, Style(), wrapWidth);
}

void Text::Draw(RenderContext& context, const UiDrawArgs& args) {
  const float alpha = GetColor().a * args.alpha;
  if (text_.empty() || alpha <= 0.0f || args.unitsToPixels < MIN_VISIBLE_SCALE) return;
  const Vec2 box = args.rect.Size();
  const float scale = QuantizeRasterScale(args.unitsToPixels);
  const Color color = GetColor().WithAlpha(1.0f);
  if (dirty_ || box != layoutBox_ || scale != layoutScale_ || color != layoutColor_ || layoutAtlas_ != &context.glyphs) {
    TextStyle style = Style();
    style.rasterScale = scale;
    layout_ = LayoutText(context.glyphs, text_, style, box);
    dirty_ = false;
    layoutBox_ = box;
    layoutScale_ = scale;
    layoutColor_ = color;
    layoutAtlas_ = &context.glyphs;
  }
  // Layout units run y down from the box's top-left corner; the element's frame runs y up.
  const Mat23 boxToFrame{1, 0, args.rect.x, 0, -1, args.rect.y + args.rect.height};
  DrawText(context.list, layout_, args.toScreen * boxToFrame, args.tint, alpha);
}

}  // namespace inkleap
