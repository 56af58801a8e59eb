/*
 * Caches glyphs by packed key and packs their pixels into square texture pages. Measuring and
 * drawing share one cache entry: the first lookup settles the drawn face and character and takes
 * metrics from the font library, and only a request for pixels renders, allocates a cell and
 * uploads. Cells sit on shelves, rows stacked down a page, and a new page is made when no existing
 * one has room. Space is never given back glyph by glyph, only by clearing everything.
 */
#include "platform/text/GlyphAtlas.h"

#include <cassert>

namespace inkleap {

namespace {

// Empty pixels around each glyph so bilinear filtering never reaches a neighbour.
constexpr int PADDING = 1;
// A glyph may join a shelf up to this much taller than itself (limits wasted rows).
constexpr float SHELF_SLACK = 1.3f;
// Drawn when neither face has a code point.
constexpr char32_t MISSING_GLYPH = '?';

}  // namespace

// Holds references, so both the font library and the texture store must outlive the atlas, whose
// destructor still calls the store.
GlyphAtlas::GlyphAtlas(FontLibrary& fonts, TextureStore& textures, int pageSize)
    : fonts_(fonts), textures_(textures), pageSize_(pageSize) {
  assert(pageSize > 64 && "atlas pages must hold a few glyphs");
}

GlyphAtlas::~GlyphAtlas() { Clear(); }

// Ends the life of every entry, so references returned earlier dangle and texture ids taken from
// them are stale. Later requests rebuild entries on demand.
void GlyphAtlas::Clear() {
  for (const Page& page : pages_) textures_.DestroyTexture(page.texture);
  pages_.clear();
  glyphs_.clear();
  rasterizedCount_ = 0;
}

// Gives each field its own bits: code point 0-20, pixel size 21-32, bold 33, face from 34. A size
// of 4096 would spill into the bold bit, hence the assertion.
uint64_t GlyphAtlas::Pack(const GlyphKey& key) {
  assert(key.pixelSize > 0 && key.pixelSize < (1 << 12) && "glyph pixel size out of range");
  return static_cast<uint64_t>(key.codepoint & 0x1FFFFF) | (static_cast<uint64_t>(key.pixelSize) << 21) |
         (static_cast<uint64_t>(key.bold) << 33) | (static_cast<uint64_t>(key.face) << 34);
}

// The returned reference survives later insertions, because unordered_map does not move its
// elements when it rehashes; Kerning relies on this when it holds two.
AtlasGlyph& GlyphAtlas::Entry(const GlyphKey& key) {
  const uint64_t packed = Pack(key);
  if (auto it = glyphs_.find(packed); it != glyphs_.end()) return it->second;
  AtlasGlyph glyph;
  glyph.drawnFace = key.face;
  glyph.drawnCodepoint = key.codepoint;
  if (!fonts_.HasGlyph(key.face, key.bold, key.pixelSize, key.codepoint)) {
    if (fonts_.HasGlyph(FontFace::Body, key.bold, key.pixelSize, key.codepoint)) {
      glyph.drawnFace = FontFace::Body;
    } else {
      glyph.drawnCodepoint = MISSING_GLYPH;
    }
  }
  const GlyphMetrics m = fonts_.Glyph(glyph.drawnFace, key.bold, key.pixelSize, glyph.drawnCodepoint);
  glyph.advance = static_cast<float>(m.advance);
  if (m.maxX > m.minX && m.maxY > m.minY) {
    // Fonts measure y upwards and layout downwards, so a maxY of 12 puts the top edge at -12.
    glyph.offset = {static_cast<float>(m.minX), static_cast<float>(-m.maxY)};
    glyph.size = {static_cast<float>(m.maxX - m.minX), static_cast<float>(m.maxY - m.minY)};
  }
  return glyphs_.emplace(packed, glyph).first->second;
}

const AtlasGlyph& GlyphAtlas::Metrics(const GlyphKey& key) { return Entry(key); }

const AtlasGlyph& GlyphAtlas::Rasterized(const GlyphKey& key) {
  AtlasGlyph& glyph = Entry(key);
  if (glyph.rasterized) return glyph;
  // Set before rendering so that a blank glyph is not rendered again on each request.
  glyph.rasterized = true;
  const GlyphBitmap bitmap = fonts_.Rasterize(glyph.drawnFace, key.bold, key.pixelSize, glyph.drawnCodepoint);
  if (bitmap.width == 0 || bitmap.height == 0) {
    glyph.size = {};
    return glyph;
  }
  const Placement at = Allocate(bitmap.width, bitmap.height);
  std::vector<uint8_t> rgba(bitmap.coverage.size() * 4);
  for (size_t i = 0; i < bitmap.coverage.size(); ++i) {
    rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
    rgba[i * 4 + 3] = bitmap.coverage[i];
  }
  const TextureId texture = pages_[static_cast<size_t>(at.page)].texture;
  textures_.UpdateTexture(texture, at.x, at.y, bitmap.width, bitmap.height, rgba.data());
  // The rendered bitmap is the truth for placement; metrics may round differently.
  glyph.offset = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)};
  glyph.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  glyph.texture = texture;
  const float inverse = 1.0f / static_cast<float>(pageSize_);
  glyph.uv = {at.x * inverse, at.y * inverse, bitmap.width * inverse, bitmap.height * inverse};
  ++rasterizedCount_;
  return glyph;
}

float GlyphAtlas::Kerning(const GlyphKey& previous, const GlyphKey& next) {
  const AtlasGlyph& a = Entry(previous);
  const AtlasGlyph& b = Entry(next);
  // Compares the faces actually drawn, so a pair split by fallback gets no kerning.
  if (a.drawnFace != b.drawnFace || previous.bold != next.bold || previous.pixelSize != next.pixelSize) return 0.0f;
  return static_cast<float>(fonts_.Kerning(a.drawnFace, next.bold, next.pixelSize, a.drawnCodepoint, b.drawnCodepoint));
}

FontMetrics GlyphAtlas::FontMetricsOf(FontFace face, bool bold, int pixelSize) {
  return fonts_.Metrics(face, bold, pixelSize);
}

bool GlyphAtlas::AllocateOnPage(Page& page, int width, int height, Placement& out, int pageIndex) const {
  const int cellWidth = width + 2 * PADDING, cellHeight = height + 2 * PADDING;
  Shelf* best = nullptr;
  for (Shelf& shelf : page.shelves) {
    // A glyph 10 pixels high needs a 12-pixel cell and accepts shelves 12 to 17 high (12 * 1.3 + 2
    // = 17.6).
    if (shelf.height < cellHeight || shelf.height > cellHeight * SHELF_SLACK + 2) continue;
    if (shelf.nextX + cellWidth > pageSize_) continue;
    if (best == nullptr || shelf.height < best->height) best = &shelf;
  }
  if (best == nullptr) {
    if (page.nextY + cellHeight > pageSize_ || cellWidth > pageSize_) return false;
    // The first glyph fixes the shelf's height for good, since the next shelf starts directly
    // below it.
    page.shelves.push_back({page.nextY, cellHeight, 0});
    page.nextY += cellHeight;
    best = &page.shelves.back();
  }
  out = {pageIndex, best->nextX + PADDING, best->y + PADDING};
  best->nextX += cellWidth;
  return true;
}

GlyphAtlas::Placement GlyphAtlas::Allocate(int width, int height) {
  assert(width + 2 * PADDING <= pageSize_ && height + 2 * PADDING <= pageSize_ && "glyph larger than an atlas page");
  Placement at;
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (AllocateOnPage(pages_[i], width, height, at, static_cast<int>(i))) return at;
  }
  // A fresh page starts transparent, so padding needs no uploads.
  pages_.push_back({textures_.CreateTexture(pageSize_, pageSize_, nullptr), {}, 0});
  const bool placed = AllocateOnPage(pages_.back(), width, height, at, static_cast<int>(pages_.size() - 1));
  assert(placed && "a glyph must fit an empty page");
  (void)placed;
  return at;
}

}  // namespace inkleap
