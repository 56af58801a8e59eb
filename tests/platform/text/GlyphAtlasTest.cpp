/*
 * Checks font lookup and the atlas that draws glyphs into shared texture pages. Metrics answers
 * without making a texture, while Rasterized draws a glyph on first use, uploads it through the
 * texture store and returns the cached entry afterwards. A recording store stands in for the
 * graphics device, so the tests can count textures and read back pixels. The store is declared
 * before the atlas in each test because the atlas frees its pages through it when destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TextTestSupport.h"
#include "platform/text/GlyphAtlas.h"

namespace inkleap {
namespace {

TEST(FontLibrary, FindsTheGameFaces) {
  FontLibrary& fonts = TestFonts();
  EXPECT_EQ(fonts.File(FontFace::Body, false).family, "DejaVu Sans");
  EXPECT_FALSE(fonts.File(FontFace::Body, false).bold);
  EXPECT_EQ(fonts.File(FontFace::Body, true).family, "DejaVu Sans");
  EXPECT_TRUE(fonts.File(FontFace::Body, true).bold);
  // Asking for regular headings also yields bold, so the flag makes no difference to this face.
  for (bool bold : {false, true}) {
    EXPECT_EQ(fonts.File(FontFace::Heading, bold).family, "Comfortaa");
    EXPECT_TRUE(fonts.File(FontFace::Heading, bold).bold) << "headings use the bold weight";
  }
}

TEST(FontLibrary, FallsBackToASansFaceForAMissingFamily) {
  Result<std::unique_ptr<FontLibrary>> fonts = FontLibrary::Create({.heading = "No Such Family Inkleap"});
  ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
  const FontFile& file = (*fonts)->File(FontFace::Heading, false);
  EXPECT_TRUE(file.fallback);
  EXPECT_FALSE(file.path.empty());
  EXPECT_GT((*fonts)->Glyph(FontFace::Heading, false, 20, 'A').advance, 0);
}

TEST(GlyphAtlas, CachesGlyphsAndMeasuresWithoutRasterizing) {
  // Outlives the inner scope, so the counts can be checked after the atlas is destroyed.
  RecordingTextureStore store;
  {
    GlyphAtlas atlas(TestFonts(), store);
    const GlyphKey a{FontFace::Body, false, 20, 'A'};
    EXPECT_GT(atlas.Metrics(a).advance, 0.0f);
    EXPECT_EQ(store.created, 0) << "metrics alone make no texture";
    EXPECT_EQ(atlas.RasterizedCount(), 0);

    const AtlasGlyph& first = atlas.Rasterized(a);
    const AtlasGlyph& again = atlas.Rasterized(a);
    // Comparing addresses proves that the second call returned the cached entry and not an equal
    // copy.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(atlas.RasterizedCount(), 1);
    EXPECT_EQ(store.created, 1);
    EXPECT_EQ(store.updated, 1);
    EXPECT_EQ(first.texture, atlas.PageTexture(0));

    // Every part of the key makes its own glyph; all share the one page.
    const GlyphKey others[] = {{FontFace::Body, false, 21, 'A'}, {FontFace::Body, true, 20, 'A'},
                               {FontFace::Heading, false, 20, 'A'}, {FontFace::Body, false, 20, 'B'}};
    for (const GlyphKey& key : others) EXPECT_EQ(atlas.Rasterized(key).texture, first.texture);
    // One glyph from before plus the four variants, which differ from it in size, weight, face or
    // character.
    EXPECT_EQ(atlas.RasterizedCount(), 5);
    EXPECT_EQ(atlas.PageCount(), 1);

    const AtlasGlyph& space = atlas.Rasterized({FontFace::Body, false, 20, ' '});
    EXPECT_GT(space.advance, 0.0f);
    EXPECT_EQ(space.texture, NO_TEXTURE) << "blank glyphs take no atlas space";
  }
  EXPECT_EQ(store.destroyed, store.created) << "the atlas frees its pages";
}

TEST(GlyphAtlas, StoresWhiteCoverageWherePlacementSays) {
  RecordingTextureStore store;
  GlyphAtlas atlas(TestFonts(), store);
  // The set mixes descenders, a glyph that may reach left of its origin, a wide one, a tiny one
  // and characters beyond ASCII.
  const char32_t codepoints[] = {'A', 'g', 'j', 'W', '.', 0xC9 /* É */, 0x2014 /* — */, 0x20AC /* € */};
  for (FontFace face : {FontFace::Body, FontFace::Heading}) {
    for (int size : {12, 48}) {
      for (char32_t codepoint : codepoints) {
        const GlyphKey key{face, false, size, codepoint};
        // Read before rasterizing, so the font's own box is compared with the box later found from
        // the drawn ink.
        const Vec2 metricOffset = atlas.Metrics(key).offset, metricSize = atlas.Metrics(key).size;
        const AtlasGlyph& glyph = atlas.Rasterized(key);
        const std::string what = "U+" + std::to_string(codepoint) + " at " + std::to_string(size);
        // The ink found in the rendering agrees with the font's own box (anti-aliased edges may fade out).
        EXPECT_GE(glyph.offset.x, metricOffset.x - 1) << what;
        EXPECT_GE(glyph.offset.y, metricOffset.y - 1) << what;
        EXPECT_LE(glyph.offset.x + glyph.size.x, metricOffset.x + metricSize.x + 1) << what;
        EXPECT_LE(glyph.offset.y + glyph.size.y, metricOffset.y + metricSize.y + 1) << what;

        const RecordingTextureStore::Texture& page = store.textures.at(glyph.texture);
        // Texture coordinates are fractions of the page. Multiplying gives back whole pixels only
        // up to float error, and a plain cast would turn 6.9999 into 6, hence the rounding.
        const int x0 = static_cast<int>(std::lround(glyph.uv.x * page.width));
        const int y0 = static_cast<int>(std::lround(glyph.uv.y * page.height));
        int coverage = 0;
        bool white = true;
        for (int y = y0; y < y0 + static_cast<int>(glyph.size.y); ++y) {
          for (int x = x0; x < x0 + static_cast<int>(glyph.size.x); ++x) {
            // Rows are packed at four bytes per pixel, so pixel (x, y) starts at (y * width + x) *
            // 4, for example 1032 for (2, 1) on a page 256 wide. The fourth byte holds coverage.
            const uint8_t* pixel = &page.rgba[(static_cast<size_t>(y) * page.width + x) * 4];
            coverage += pixel[3];
            // White is demanded even where coverage is 0, since texture filtering would otherwise
            // mix dark texels into the glyph edges.
            white = white && pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
          }
        }
        EXPECT_GT(coverage, 0) << what;
        EXPECT_TRUE(white) << what;
      }
    }
  }
}

TEST(GlyphAtlas, PacksIntoMorePagesWithoutOverlap) {
  RecordingTextureStore store;
  // Small enough that the 94 characters from '!' to '~' at size 40 cannot share one page.
  constexpr int PAGE = 128;
  GlyphAtlas atlas(TestFonts(), store, PAGE);
  struct Placed {
    TextureId texture;
    Rect pixels;
  };
  std::vector<Placed> placed;
  for (char32_t codepoint = '!'; codepoint <= '~'; ++codepoint) {
    const AtlasGlyph& glyph = atlas.Rasterized({FontFace::Heading, false, 40, codepoint});
    if (glyph.texture == NO_TEXTURE) continue;
    const Rect pixels{glyph.uv.x * PAGE, glyph.uv.y * PAGE, glyph.uv.width * PAGE, glyph.uv.height * PAGE};
    EXPECT_TRUE(pixels.x >= 0 && pixels.y >= 0 && pixels.x + pixels.width <= PAGE && pixels.y + pixels.height <= PAGE);
    // The atlas rectangle and the drawn size must match, or the glyph would be stretched on
    // screen.
    EXPECT_FLOAT_EQ(pixels.width, glyph.size.x);
    EXPECT_FLOAT_EQ(pixels.height, glyph.size.y);
    for (const Placed& other : placed) {
      if (other.texture != glyph.texture) continue;
      const Rect& o = other.pixels;
      // At least one pixel of padding between neighbours.
      const bool apart = pixels.x >= o.x + o.width + 1 || o.x >= pixels.x + pixels.width + 1 ||
                         pixels.y >= o.y + o.height + 1 || o.y >= pixels.y + pixels.height + 1;
      EXPECT_TRUE(apart) << "glyph U+" << static_cast<uint32_t>(codepoint) << " overlaps another";
    }
    placed.push_back({glyph.texture, pixels});
  }
  EXPECT_GT(atlas.PageCount(), 1);
  EXPECT_EQ(store.created, atlas.PageCount());
  atlas.Clear();
  EXPECT_EQ(store.destroyed, store.created);
  EXPECT_EQ(atlas.RasterizedCount(), 0);
}

TEST(GlyphAtlas, MissingGlyphsFallBack) {
  RecordingTextureStore store;
  GlyphAtlas atlas(TestFonts(), store);
  // The display face has no star; the body face has one.
  const AtlasGlyph& star = atlas.Metrics({FontFace::Heading, false, 30, 0x2605});
  // The result names the face and character really drawn, which can differ from the ones asked for
  // in the key.
  EXPECT_EQ(star.drawnFace, FontFace::Body);
  EXPECT_EQ(star.drawnCodepoint, 0x2605u);
  // A code point no face has shows as '?'.
  const AtlasGlyph& none = atlas.Rasterized({FontFace::Body, false, 30, 0x10FFFD});
  EXPECT_EQ(none.drawnCodepoint, static_cast<char32_t>('?'));
  EXPECT_NE(none.texture, NO_TEXTURE);
}

}  // namespace
}  // namespace inkleap
