#pragma once
// Text in the world (score pop-ups, labels on level objects): laid out with the game's fonts and
// rich-text tags, placed at its object's transform by an anchor, and rasterized at the size it is
// shown. The layout is kept until the text, its style or its on-screen size changes.

#include <string>
#include <string_view>

#include "platform/graphics/Renderer.h"
#include "platform/text/TextLayout.h"

namespace inkleap {

// Which point of the text block sits at the object's position.
enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class TextMesh : public Renderer {
 public:
  // The text; rich-text tags (<color=#RRGGBB>, <size=N>, <b>) apply when richText is on.
  std::string text;
  FontFace face = FontFace::Body;
  // Font size, world units (about the height of a line).
  float fontSize = 0.5f;
  bool bold = false;
  bool richText = true;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  // How lines sit against each other across the block.
  HorizontalAlign alignment = HorizontalAlign::Center;
  float lineSpacing = 1.0f;
  // Width at which lines wrap, world units; 0 never wraps.
  float wrapWidth = 0.0f;

  // The current layout (world units, y down from the block's top-left), made on demand.
  const TextLayout& Layout() const { return layout_; }

  bool HasContent() const override { return !text.empty(); }
  Rect WorldBounds() const override;
  void Draw(RenderContext& context) override;

 private:
  // Lays the text out again when anything it depends on changed.
  void Refresh(GlyphAtlas& atlas, float rasterScale);
  // The block's local placement: the anchor point within it, world units.
  Vec2 AnchorPoint() const;

  TextLayout layout_;
  Vec2 blockSize_{};
  // What the layout was made from.
  std::string laidText_;
  TextStyle laidStyle_;
  int laidPixels_ = 0;
  bool laidOnce_ = false;
};

}  // namespace inkleap
