#pragma once
// A UI text: a string with the game's rich-text tags (<color=#RRGGBB[AA]>, <size=N>, <b>, line
// breaks) laid into its rect with a face, size, colour, alignment, wrapping and best fit. Sizes are
// reference units; glyphs are rasterized at the pixel size the text is shown at. Labels default to
// centred in their rect.

#include <string>
#include <string_view>

#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace inkleap {

class GlyphAtlas;

class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // The text as a reader sees it: tags removed when rich text is on.
  std::string PlainText() const;

  FontFace Face() const { return style_.face; }
  void SetFace(FontFace face) { Change(style_.face, face); }
  // Font size, units.
  float FontSize() const { return style_.fontSize; }
  void SetFontSize(float size) { Change(style_.fontSize, size); }
  bool Bold() const { return style_.bold; }
  void SetBold(bool bold) { Change(style_.bold, bold); }
  HorizontalAlign Horizontal() const { return style_.horizontal; }
  VerticalAlign Vertical() const { return style_.vertical; }
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
  // Breaks lines to the rect's width when set.
  bool Wrap() const { return style_.wrap; }
  void SetWrap(bool wrap) { Change(style_.wrap, wrap); }
  // Shrinks the font (down to `minFontSize` units) until the text fits its rect.
  bool BestFit() const { return style_.bestFit; }
  void SetBestFit(bool bestFit, float minFontSize = 10.0f);
  bool RichText() const { return style_.richText; }
  void SetRichText(bool rich) { Change(style_.richText, rich); }
  // Multiple of the font's line distance.
  float LineSpacing() const { return style_.lineSpacing; }
  void SetLineSpacing(float spacing) { Change(style_.lineSpacing, spacing); }

  // The layout style with the text's colour (opaque: alpha is applied when drawing).
  TextStyle Style() const;
  // Size the text takes at its font size, wrapped at `wrapWidth` units (unlimited: one line each).
  Vec2 PreferredSize(GlyphAtlas& atlas, float wrapWidth = UNLIMITED_WIDTH) const;
  // The layout of the last draw (empty before the first one).
  const TextLayout& LastLayout() const { return layout_; }

  void Draw(RenderContext& context, const UiDrawArgs& args) override;

 private:
  template <class T>
  void Change(T& field, const T& value) {
    if (!(field == value)) {
      field = value;
      dirty_ = true;
    }
  }

  std::string text_;
  TextStyle style_{.horizontal = HorizontalAlign::Center, .vertical = VerticalAlign::Middle};
  // The cached layout and what it was made for.
  TextLayout layout_;
  bool dirty_ = true;
  Vec2 layoutBox_{};
  float layoutScale_ = 0.0f;
  Color layoutColor_{};
  const GlyphAtlas* layoutAtlas_ = nullptr;
};

}  // namespace inkleap
