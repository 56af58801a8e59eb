/*
 * Checks how text is turned into positioned glyph quads and then into draw vertices. Layout and
 * measuring both take glyph sizes from the atlas, but measuring must not rasterize. Many
 * expectations are relations between two layouts, such as wrapped against unwrapped, because exact
 * positions depend on the fonts. Small tolerances cover whole-pixel placement and ink that reaches
 * past a glyph's advance. The last tests check raster scale and the path into a draw list.
 */
#include <gtest/gtest.h>

#include <string>

#include "TextTestSupport.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

namespace inkleap {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  RecordingTextureStore store;
  GlyphAtlas atlas{TestFonts(), store};

  TextStyle Style(float size = 24.0f) {
    TextStyle style;
    style.fontSize = size;
    return style;
  }
  FontMetrics Font(float size, bool bold = false) {
    return atlas.FontMetricsOf(FontFace::Body, bold, static_cast<int>(size));
  }
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
  const char* text = "tap the screen to draw a line";
  const float width = 120.0f;
  const TextLayout wrapped = LayoutText(atlas, text, Style(), {width, 500});
  EXPECT_GT(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.size.x, width);
  // The ink of a glyph may reach slightly past its advance, so the quads get two units more than
  // the measured width does.
  for (const GlyphQuad& quad : wrapped.quads) EXPECT_LE(quad.rect.x + quad.rect.width, width + 2) << "ink past the box";

  TextStyle oneLine = Style();
  oneLine.wrap = false;
  const TextLayout unwrapped = LayoutText(atlas, text, oneLine, {width, 500});
  EXPECT_EQ(unwrapped.lineCount, 1);
  EXPECT_GT(unwrapped.size.x, width);
  EXPECT_FLOAT_EQ(unwrapped.size.x, MeasureText(atlas, text, Style()).x) << "preferred width is the one-line width";
  EXPECT_EQ(wrapped.quads.size(), unwrapped.quads.size()) << "wrapping drops only spaces";

  // A word longer than a line is broken inside it rather than overflowing.
  const TextLayout longWord = LayoutText(atlas, "Inkleaping", Style(), {40, 500});
  EXPECT_GT(longWord.lineCount, 1);
  EXPECT_LE(longWord.size.x, 40.0f);
  // Indenting spaces before such a word do not make a blank line of their own.
  const TextLayout indented = LayoutText(atlas, "  Inkleaping", Style(), {40, 500});
  ASSERT_FALSE(indented.quads.empty());
  // Quads are placed from the top of the box, so a first letter pushed down to a second line would
  // start below the ascent.
  EXPECT_LT(indented.quads[0].rect.y, static_cast<float>(Font(24).ascent)) << "first letter on the first line";
}

TEST_F(TextLayoutTest, LineBreaksStartNewLines) {
  const FontMetrics font = Font(24);
  struct Case {
    const char* text;
    int lines;
  } cases[] = {{"a", 1}, {"a\nb", 2}, {"a\nb\nc", 3}, {"a\n\nb", 3}, {"\n", 2}, {"a\r\nb", 2}, {"", 0}};
  // A trailing break opens a further line, so a lone line feed counts as 2 lines. A carriage
  // return with a line feed counts as one break, and empty text has no lines at all.
  for (const Case& c : cases) {
    const TextLayout layout = LayoutText(atlas, c.text, Style(), {300, 300});
    EXPECT_EQ(layout.lineCount, c.lines) << c.text;
    // There is one gap fewer than there are lines: three lines take 2 * lineSkip plus one ascent
    // and one descent. Empty text needs its own branch, because the formula would count minus one
    // gap for it.
    const float expected = c.lines == 0 ? 0.0f : (c.lines - 1) * font.lineSkip + font.ascent + font.descent;
    EXPECT_NEAR(layout.size.y, expected, 1.0f) << c.text;
  }
  TextStyle spaced = Style();
  spaced.lineSpacing = 2.0f;
  // Two lines have one gap between them, so doubling the spacing adds one lineSkip.
  EXPECT_NEAR(MeasureText(atlas, "a\nb", spaced).y - MeasureText(atlas, "a\nb", Style()).y, font.lineSkip, 1.0f);
}

TEST_F(TextLayoutTest, AlignsLinesAndBlockInTheBox) {
  const Vec2 box{300, 200};
  const Vec2 size = MeasureText(atlas, "Level 12", Style());
  struct Case {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    Vec2 corner;  // expected top-left of the text block
  } cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, {0, 0}},
      {HorizontalAlign::Center, VerticalAlign::Middle, {(box.x - size.x) / 2, (box.y - size.y) / 2}},
      {HorizontalAlign::Right, VerticalAlign::Bottom, {box.x - size.x, box.y - size.y}},
      {HorizontalAlign::Center, VerticalAlign::Top, {(box.x - size.x) / 2, 0}},
  };
  // Default alignment puts the text at the top left, which makes this layout the zero point for
  // the offsets below.
  const TextLayout reference = LayoutText(atlas, "Level 12", Style(), box);
  for (const Case& c : cases) {
    TextStyle style = Style();
    style.horizontal = c.horizontal;
    style.vertical = c.vertical;
    const TextLayout layout = LayoutText(atlas, "Level 12", style, box);
    EXPECT_NEAR(layout.bounds.x, c.corner.x, 0.5f);
    EXPECT_NEAR(layout.bounds.y, c.corner.y, 0.5f);
    ASSERT_EQ(layout.quads.size(), reference.quads.size());
    // Every glyph moves by the same whole-pixel offset, so text stays sharp.
    const float dx = layout.quads[0].rect.x - reference.quads[0].rect.x;
    EXPECT_FLOAT_EQ(dx, std::round(dx));
    // A text 101 units wide would be centred at (300 - 101) / 2 = 99.5; a whole-pixel offset of 99
    // or 100 is then equally right, hence the tolerance of a half.
    EXPECT_NEAR(dx, c.corner.x, 0.5f);
    for (size_t i = 0; i < layout.quads.size(); ++i) {
      EXPECT_FLOAT_EQ(layout.quads[i].rect.x - reference.quads[i].rect.x, dx);
    }
  }

  // Each line is aligned on its own.
  TextStyle right = Style();
  right.horizontal = HorizontalAlign::Right;
  const TextLayout lines = LayoutText(atlas, "a\nmuch longer", right, box);
  ASSERT_EQ(lines.lineCount, 2);
  // The short line shows the difference: if the block moved as a whole, 'a' would sit at the left
  // edge of the longer line.
  const GlyphQuad& firstLine = lines.quads.front();
  EXPECT_NEAR(firstLine.rect.x + firstLine.rect.width, box.x, 3.0f);
}

TEST_F(TextLayoutTest, MeasuredSizeGrowsWithFontSizeAndBold) {
  Vec2 previous;
  for (float size : {12.0f, 24.0f, 48.0f}) {
    const Vec2 measured = MeasureText(atlas, "Stage Clear", Style(size));
    EXPECT_GT(measured.x, previous.x) << size;
    EXPECT_GT(measured.y, previous.y) << size;
    previous = measured;
  }
  TextStyle bold = Style();
  bold.bold = true;
  EXPECT_GT(MeasureText(atlas, "Stage Clear", bold).x, MeasureText(atlas, "Stage Clear", Style()).x);
  EXPECT_GT(MeasureText(atlas, "<b>Stage Clear</b>", Style()).x, MeasureText(atlas, "Stage Clear", Style()).x);
  // A <size> run makes its line taller.
  EXPECT_GT(MeasureText(atlas, "x<size=40>X</size>", Style(20)).y, MeasureText(atlas, "xX", Style(20)).y + 10);
  EXPECT_EQ(store.created, 0) << "measuring rasterizes nothing";
}

TEST_F(TextLayoutTest, KernsPairsOfTheBodyFace) {
  const float kerned = MeasureText(atlas, "AV", Style(48)).x;
  const float apart = atlas.Metrics({FontFace::Body, false, 48, 'A'}).advance + atlas.Metrics({FontFace::Body, false, 48, 'V'}).advance;
  EXPECT_LT(kerned, apart);
  // A colour change keeps the font, so the pair stays kerned.
  EXPECT_FLOAT_EQ(MeasureText(atlas, "A<color=#FF0000>V</color>", Style(48)).x, kerned);
}

TEST_F(TextLayoutTest, RunsKeepTheirColours) {
  const TextLayout layout = LayoutText(atlas, "<color=#878787>00</color>7", Style(), {300, 100});
  ASSERT_EQ(layout.quads.size(), 3u);
  const Color grey = Color::FromHex("#878787").value();
  EXPECT_EQ(layout.quads[0].color, grey);
  EXPECT_EQ(layout.quads[1].color, grey);
  EXPECT_EQ(layout.quads[2].color, Color::White());
  EXPECT_LT(layout.quads[0].rect.x, layout.quads[1].rect.x);
  EXPECT_LT(layout.quads[1].rect.x, layout.quads[2].rect.x);

  TextStyle plain = Style();
  plain.richText = false;
  // The source has 3 + 1 + 4 characters, none of them blank, which gives 8 quads.
  EXPECT_EQ(LayoutText(atlas, "<b>x</b>", plain, {300, 100}).quads.size(), 8u) << "tags shown as text";
}

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
  const char* text = "Draw one line to make the ball reach the cup";
  const Vec2 box{200, 60};
  // Best fit may choose from 8 up to 32 here; the font size acts as the upper limit.
  TextStyle style = Style(32);
  style.bestFit = true;
  style.minFontSize = 8;
  const TextLayout fitted = LayoutText(atlas, text, style, box);
  EXPECT_LT(fitted.fontSize, 32.0f);
  EXPECT_GE(fitted.fontSize, 8.0f);
  EXPECT_LE(fitted.size.x, box.x);
  EXPECT_LE(fitted.size.y, box.y);
  // The next size up would not fit: the largest fitting size was chosen.
  TextStyle larger = Style(fitted.fontSize + 1);
  const TextLayout tooBig = LayoutText(atlas, text, larger, box);
  // Wrapping keeps the width within the box, so a font that is too big shows as extra height.
  EXPECT_GT(tooBig.size.y, box.y);

  // Only 30 to 32 remain to choose from, and the minimum holds even when the box is too small for
  // it.
  style.minFontSize = 30;
  EXPECT_EQ(LayoutText(atlas, text, style, box).fontSize, 30.0f) << "never below the minimum";
  EXPECT_EQ(LayoutText(atlas, "ok", Style(32), box).fontSize, 32.0f);
}

TEST_F(TextLayoutTest, MeasuresMultibyteText) {
  // The bytes are written as hex escapes, which take in every hex digit that follows. A letter
  // from a to f placed directly after an escape would become part of it.
  const std::string text = "Caf\xC3\xA9 \xE2\x80\x94 d\xC3\xA9j\xC3\xA0 vu \xE2\x98\x85 \xFF";  // "Café — déjà vu ★ " + a bad byte
  for (FontFace face : {FontFace::Body, FontFace::Heading}) {
    TextStyle style = Style();
    style.face = face;
    const TextLayout layout = LayoutText(atlas, text, style, {1000, 100});
    // One quad per visible code point: 4 + 1 + 4 + 2 + 1 + the replacement for the bad byte.
    EXPECT_EQ(layout.quads.size(), 13u);
    // The comparison text lacks the star and the bad byte; the factor 0.9 leaves room for fonts
    // whose dash or accented letters are narrower.
    EXPECT_GT(layout.size.x, MeasureText(atlas, "Cafe - deja vu", style).x * 0.9f);
  }
}

TEST_F(TextLayoutTest, SharpAtAnyRasterScale) {
  TextStyle doubled = Style(24);
  doubled.rasterScale = 2.0f;
  const Vec2 one = MeasureText(atlas, "Settings", Style(24));
  const Vec2 two = MeasureText(atlas, "Settings", doubled);
  EXPECT_NEAR(two.x, one.x, one.x * 0.1f) << "layout units do not change with the raster scale";
  const TextLayout layout = LayoutText(atlas, "S", doubled, {200, 100});
  ASSERT_EQ(layout.quads.size(), 1u);
  // The atlas key holds the raster size, 24 * 2 = 48, while the quad stays in layout units at half
  // the drawn pixels.
  const GlyphKey key{FontFace::Body, false, 48, 'S'};
  EXPECT_FLOAT_EQ(layout.quads[0].rect.height * 2, atlas.Rasterized(key).size.y) << "rasterized at 48 px";
}

TEST_F(TextLayoutTest, DrawTextAppendsTintedQuads) {
  TextStyle style = Style();
  style.color = Color{1, 0.5f, 0.5f, 1};
  const TextLayout layout = LayoutText(atlas, "Hi!", style, {200, 100});
  ASSERT_EQ(layout.quads.size(), 3u);

  DrawList list;
  const Rect clip{0, 0, 50, 50};
  // The clip set here must carry over to the batch, although DrawText has to replace the texture.
  list.SetState(NO_TEXTURE, clip);
  DrawText(list, layout, Vec2{10, 20}, Color{0.5f, 1, 1, 1}, 0.5f);
  // Each of the three quads takes 4 vertices and, as two triangles, 6 indices: 12 and 18 in all.
  EXPECT_EQ(list.Vertices().size(), 12u);
  EXPECT_EQ(list.Indices().size(), 18u);
  ASSERT_EQ(list.Commands().size(), 1u) << "one page, one batch";
  EXPECT_EQ(list.Commands()[0].texture, layout.quads[0].texture);
  EXPECT_EQ(list.Commands()[0].clip, clip);
  const DrawVertex& first = list.Vertices()[0];
  EXPECT_EQ(first.position, layout.quads[0].rect.Min() + Vec2(10, 20));
  // Style colour, tint and opacity multiply per channel: red is 1 * 0.5, green and blue are 0.5 *
  // 1, and alpha is 1 * 1 * 0.5, so all four come to 0.5.
  EXPECT_EQ(first.color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(first.uv, layout.quads[0].uv.Min());

  DrawList rotated;
  DrawText(rotated, layout, Mat23::TRS({100, 100}, 90, {1, 1}));
  const Vec2 corner = layout.quads[0].rect.Min();
  // A quarter turn maps (x, y) to (-y, x), and the translation then adds 100 to both.
  EXPECT_NEAR(rotated.Vertices()[0].position.x, 100 - corner.y, 1e-3f);
  EXPECT_NEAR(rotated.Vertices()[0].position.y, 100 + corner.x, 1e-3f);

  DrawList faded;
  DrawText(faded, layout, Vec2{}, Color::White(), 0.0f);
  EXPECT_TRUE(faded.Vertices().empty()) << "an invisible text adds nothing";
}

}  // namespace
}  // namespace inkleap
