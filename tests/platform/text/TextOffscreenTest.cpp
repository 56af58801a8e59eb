#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TextTestSupport.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

namespace inkleap {
namespace {

constexpr Color BACKGROUND{0.1f, 0.12f, 0.2f, 1};

// The brightest pixel inside a rectangle of the image.
Pixel Brightest(const OffscreenBackend& image, const Rect& r) {
  Pixel best;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      const Pixel p = image.ReadPixel(x, y);
      if (p.r + p.g + p.b > best.r + best.g + best.b) best = p;
    }
  }
  return best;
}

// Headings and body text through a real software backend: atlas pages uploaded, uv right, tints applied.
// Set INKLEAP_TEXT_CHECK_PNG=/path.png to keep the picture for a look.
TEST(TextOffscreen, DrawsTintedGlyphsFromTheAtlas) {
  OffscreenBackend image(540, 420);
  GlyphAtlas atlas(TestFonts(), image.Textures());
  DrawList list;

  TextStyle heading;
  heading.face = FontFace::Heading;
  heading.fontSize = 48;
  heading.horizontal = HorizontalAlign::Center;
  const TextLayout title = LayoutText(atlas, "Stage Clear!", heading, {540, 70});
  DrawText(list, title, Vec2{0, 10});

  TextStyle body;
  body.fontSize = 22;
  body.color = Color::FromRgb(0xF2E6C8);
  const TextLayout score = LayoutText(atlas, "<size=40><color=#878787>00</color>7</size>  <b>best</b> 12", body, {500, 60});
  DrawText(list, score, Vec2{20, 90});
  const TextLayout paragraph = LayoutText(
      atlas, "Draw one line so the ball reaches the cup.\nUse <color=#FF5A5AFF>less ink</color> for more medals — déjà vu!",
      body, {500, 120});
  DrawText(list, paragraph, Vec2{20, 160});

  TextStyle faded = heading;
  faded.fontSize = 32;
  const TextLayout half = LayoutText(atlas, "Fading 50%", faded, {540, 50});
  DrawText(list, half, Vec2{0, 300}, Color::FromRgb(0x7CC8FF), 0.5f);
  TextStyle tiny = body;
  tiny.fontSize = 12;
  tiny.horizontal = HorizontalAlign::Right;
  DrawText(list, LayoutText(atlas, "small print at 12 px", tiny, {520, 20}), Vec2{0, 380});

  image.Present(list, BACKGROUND);
  if (const char* path = std::getenv("INKLEAP_TEXT_CHECK_PNG")) {
    const Result<void> saved = image.SavePng(path);
    EXPECT_TRUE(saved.Ok()) << saved.ErrorMessage();
  }

  // "007": the zeros grey, the seven in the body colour.
  ASSERT_GE(score.quads.size(), 3u);
  const auto at = [](const GlyphQuad& q, Vec2 offset) {
    return Rect{q.rect.x + offset.x, q.rect.y + offset.y, q.rect.width, q.rect.height};
  };
  const Pixel zero = Brightest(image, at(score.quads[0], {20, 90}));
  EXPECT_NEAR(zero.r, 0x87, 12);
  EXPECT_NEAR(zero.g, 0x87, 12);
  const Pixel seven = Brightest(image, at(score.quads[2], {20, 90}));
  EXPECT_NEAR(seven.r, 0xF2, 12);
  EXPECT_NEAR(seven.b, 0xC8, 12);
  // White heading glyphs reach full white; the half-faded ones stop halfway to the background.
  const Pixel titleInk = Brightest(image, at(title.quads[0], {0, 10}));
  EXPECT_GE(titleInk.r + titleInk.g + titleInk.b, 3 * 245);
  const Pixel fadedInk = Brightest(image, at(half.quads[0], {0, 300}));
  EXPECT_NEAR(fadedInk.b, (0xFF + 0.2 * 255) / 2, 14);
  // Between the lines stays background.
  const Pixel gap = image.ReadPixel(5, 5);
  EXPECT_NEAR(gap.r, 0.1 * 255, 2);
}

}  // namespace
}  // namespace inkleap
