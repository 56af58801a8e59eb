#pragma once
// The game's two type faces and their open fonts. Heading text uses a rounded display face, body text a
// plain one; each has a regular and a bold style. Files are found by fontconfig once; a font is opened
// per (face, style, pixel size) on first use and kept. Owns its SDL_ttf start-up, so it works without a
// window or any SDL subsystem.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/text/FontFinder.h"

namespace inkleap {

// Which of the game's type faces a text uses.
enum class FontFace : uint8_t { Body, Heading };

// The font families to look for; the defaults are the game's faces (Debian fonts-comfortaa and
// fonts-dejavu-core). Headings use the heading family's bold weight in both styles.
struct FontFamilies {
  std::string heading = "Comfortaa";
  std::string body = "DejaVu Sans";
};

// Vertical metrics of an open font, in pixels.
struct FontMetrics {
  int ascent = 0;      // baseline to the top of the tallest glyphs
  int descent = 0;     // baseline to the bottom of the lowest glyphs (positive)
  int lineSkip = 0;    // baseline to baseline of consecutive lines
};

// Horizontal metrics and ink box of one glyph, in pixels (y up from the baseline, as fonts measure).
struct GlyphMetrics {
  int minX = 0, maxX = 0;
  int minY = 0, maxY = 0;
  int advance = 0;
};

// A rasterized glyph: 8-bit coverage, trimmed to its ink, placed relative to the pen on the baseline.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0;  // pen x to the bitmap's left column
  int top = 0;   // baseline to the bitmap's top row, y down (negative above the baseline)
  std::vector<uint8_t> coverage;  // width * height, row-major, top row first
};

class FontLibrary {
 public:
  // Largest pixel size a font is opened at; bigger requests are clamped (a glyph must fit an atlas page).
  static constexpr int MAX_PIXEL_SIZE = 400;

  // Finds the faces and opens each file once to check it; an error when no usable font exists.
  static Result<std::unique_ptr<FontLibrary>> Create(const FontFamilies& families = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The file behind a face and style.
  const FontFile& File(FontFace face, bool bold) const;
  // Vertical metrics at a pixel size.
  FontMetrics Metrics(FontFace face, bool bold, int pixelSize);
  // Whether the face has a glyph for the code point (otherwise it would draw its "missing" box).
  bool HasGlyph(FontFace face, bool bold, int pixelSize, char32_t codepoint);
  // Metrics of a glyph; zeros for one the face lacks.
  GlyphMetrics Glyph(FontFace face, bool bold, int pixelSize, char32_t codepoint);
  // Extra advance between two neighbouring glyphs (usually zero or negative), in pixels.
  int Kerning(FontFace face, bool bold, int pixelSize, char32_t previous, char32_t next);
  // Anti-aliased coverage of a glyph; empty (0 x 0) for blank glyphs such as a space.
  GlyphBitmap Rasterize(FontFace face, bool bold, int pixelSize, char32_t codepoint);
  // Number of fonts opened so far (one per face file, synthesized style and pixel size).
  int OpenFontCount() const;

 private:
  struct Impl;
  explicit FontLibrary(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace inkleap
