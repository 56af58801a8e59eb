#pragma once
// Rasterized glyphs packed into atlas pages (textures of a TextureStore), cached per
// (face, style, pixel size, code point). Glyphs are white with coverage in alpha, so vertex colours tint
// them. Metrics are cached apart from pixels: measuring text never rasterizes. Works with any store,
// a null one included (ids, placements and metrics are the same).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/TextureStore.h"
#include "platform/text/FontLibrary.h"

namespace inkleap {

// Which glyph: face, style, pixel size and code point.
struct GlyphKey {
  FontFace face = FontFace::Body;
  bool bold = false;
  int pixelSize = 16;
  char32_t codepoint = 0;
};

// A glyph's layout metrics and, once rasterized, where its pixels sit in the atlas. Pixels, y down.
struct AtlasGlyph {
  float advance = 0.0f;       // pen movement to the next glyph
  Vec2 offset;                // bitmap top-left from the pen on the baseline
  Vec2 size;                  // bitmap size; zero for blank glyphs
  TextureId texture = NO_TEXTURE;  // atlas page; NO_TEXTURE until rasterized or when blank
  Rect uv;                    // 0..1 within the page
  bool rasterized = false;
  // What is actually drawn: the face falls back to the body face, then to '?', for a missing code point.
  FontFace drawnFace = FontFace::Body;
  char32_t drawnCodepoint = 0;
};

class GlyphAtlas {
 public:
  // Side of a square atlas page, in pixels: the game's texts at the usual window sizes fit one or
  // two (a quarter of the memory of one page four times the size).
  static constexpr int DEFAULT_PAGE_SIZE = 512;

  GlyphAtlas(FontLibrary& fonts, TextureStore& textures, int pageSize = DEFAULT_PAGE_SIZE);
  // Destroys the atlas pages in the store.
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Advance and placement of a glyph, without rasterizing it.
  const AtlasGlyph& Metrics(const GlyphKey& key);
  // The glyph with its pixels in an atlas page, rasterizing and packing it on first use.
  const AtlasGlyph& Rasterized(const GlyphKey& key);
  // Kerning between two neighbouring glyphs of one font, in pixels.
  float Kerning(const GlyphKey& previous, const GlyphKey& next);
  // Vertical metrics of a font, in pixels.
  FontMetrics FontMetricsOf(FontFace face, bool bold, int pixelSize);

  // The fonts the glyphs come from.
  FontLibrary& Fonts() { return fonts_; }
  // Number of atlas pages (textures) made so far.
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Texture of a page.
  TextureId PageTexture(int page) const { return pages_.at(static_cast<size_t>(page)).texture; }
  // Glyphs rasterized into pages so far.
  int RasterizedCount() const { return rasterizedCount_; }
  // Side of a page, in pixels.
  int PageSize() const { return pageSize_; }
  // Forgets every glyph and destroys the pages (e.g. when the backend's textures were lost).
  void Clear();

 private:
  // A row of glyphs of similar height across a page.
  struct Shelf {
    int y = 0, height = 0, nextX = 0;
  };
  struct Page {
    TextureId texture = NO_TEXTURE;
    std::vector<Shelf> shelves;
    int nextY = 0;
  };
  struct Placement {
    int page = 0, x = 0, y = 0;
  };

  static uint64_t Pack(const GlyphKey& key);
  AtlasGlyph& Entry(const GlyphKey& key);
  Placement Allocate(int width, int height);
  bool AllocateOnPage(Page& page, int width, int height, Placement& out, int pageIndex) const;

  FontLibrary& fonts_;
  TextureStore& textures_;
  int pageSize_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  std::vector<Page> pages_;
  int rasterizedCount_ = 0;
};

}  // namespace inkleap
