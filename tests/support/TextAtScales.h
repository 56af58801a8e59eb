#pragma once
// How a UI text lays out at the pixel sizes windows of other shapes show it at: glyphs are hinted
// at the size shown, so a line that just fits its box at full size can run past it when smaller.

#include "platform/render/NullBackend.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestFonts.h"

namespace inkleap::test {

// The raster scales a text is drawn at between a 540 x 960 window and one half as tall, as the
// text quantizes them (quarter octaves).
inline constexpr float WINDOW_SCALES[] = {1.0f, 0.841f, 0.707f, 0.595f, 0.5f};

// `text` laid out in its own rect at raster `scale`.
inline TextLayout LayoutAtScale(const Text& text, float scale) {
  NullTextureStore textures;
  GlyphAtlas atlas(TestFonts(), textures);
  TextStyle style = text.Style();
  style.rasterScale = scale;
  return LayoutText(atlas, text.GetText(), style, text.GetGameObject().GetComponent<RectTransform>()->Size());
}

}  // namespace inkleap::test
