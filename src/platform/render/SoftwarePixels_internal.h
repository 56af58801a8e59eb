#pragma once
// The pixel arithmetic of the software canvas: premultiplied RGBA words (R, G, B, A in memory), the
// runs of one row of a triangle that write them, and the conversions the rasterizer shares.
//
// Channels are worked on two at a time inside a 32-bit word: `word & LANES` holds red and blue,
// `(word >> 8) & LANES` green and alpha, each in a 16-bit lane. A product of two bytes fits a lane,
// so blending and dividing by 255 take a handful of word operations per pixel instead of a loop
// over the channels, with results equal bit for bit to the per-byte formulas.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace inkleap::software {

// Red and blue (or green and alpha) bytes of a word, one per 16-bit lane.
inline constexpr uint32_t LANES = 0x00ff00ffu;
// Where the alpha byte sits in a word (it is the fourth in memory).
inline constexpr int ALPHA_SHIFT = std::endian::native == std::endian::little ? 24 : 0;

// std::min, std::max and std::clamp on values (same results, NaN included), which compile to
// single min/max instructions rather than branches.
inline float Lower(float a, float b) { return b < a ? b : a; }
inline float Higher(float a, float b) { return a < b ? b : a; }
inline float Clamp(float v, float lo, float hi) { return Lower(Higher(v, lo), hi); }

// Coordinates beyond this (pixels) are clamped before conversion to integers.
inline constexpr float COORDINATE_LIMIT = 1.0e6f;
// 1.0 in the 16.16 fixed point of interpolated colours.
inline constexpr float ONE = 65536.0f;

// Smallest integer >= v, for |v| within COORDINATE_LIMIT; cheaper than std::ceil on baseline x86-64.
inline int CeilToInt(float v) {
  const int i = static_cast<int>(v);
  return i + (static_cast<float>(i) < v ? 1 : 0);
}

// A colour channel in 0..255 as a byte, rounded.
inline uint8_t ToByte(float v) { return static_cast<uint8_t>(Clamp(v, 0.0f, 255.0f) + 0.5f); }

// The word of four bytes in memory order.
inline uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const uint8_t bytes[4] = {r, g, b, a};
  uint32_t word;
  std::memcpy(&word, bytes, 4);
  return word;
}

// The alpha byte of a word.
inline uint32_t AlphaOf(uint32_t word) { return (word >> ALPHA_SHIFT) & 0xffu; }

// x / 255 rounded to nearest, for x in 0..255*255.
inline uint32_t Div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Div255 of both lanes at once (each lane 0..255*255); the results are bytes in the lanes.
inline uint32_t Div255Lanes(uint32_t x) {
  x += 0x00800080u;
  return ((x + ((x >> 8) & LANES)) >> 8) & LANES;
}

// A premultiplied source of alpha `a` over a destination pixel: each channel becomes
// s + d (255 - a) / 255 (rounded), kept to a byte.
inline uint32_t Over(uint32_t source, uint32_t dest, uint32_t a) {
  const uint32_t keep = 255 - a;
  const uint32_t rb = (Div255Lanes((dest & LANES) * keep) + (source & LANES)) & LANES;
  const uint32_t ag = (Div255Lanes(((dest >> 8) & LANES) * keep) + ((source >> 8) & LANES)) & LANES;
  return rb | (ag << 8);
}

// A premultiplied word drawn over a pixel: stored when opaque, skipped when clear.
inline void Put(uint32_t* pixel, uint32_t source) {
  const uint32_t a = AlphaOf(source);
  if (a == 255) {
    *pixel = source;
  } else if (a != 0) {
    *pixel = Over(source, *pixel, a);
  }
}

// Each channel of `s` times the same channel of `t`, over 255 (a tint).
inline uint32_t Modulate(uint32_t s, uint32_t t) {
  const uint32_t rb = ((s & 0xffu) * (t & 0xffu)) | ((((s >> 16) & 0xffu) * ((t >> 16) & 0xffu)) << 16);
  const uint32_t ag = (((s >> 8) & 0xffu) * ((t >> 8) & 0xffu)) | (((s >> 24) * (t >> 24)) << 16);
  return Div255Lanes(rb) | (Div255Lanes(ag) << 8);
}

// Bilinear mix of four texels with weights in 256ths (wx, wy in 0..255): per channel
// ((t00 (256 - wx) + t10 wx) (256 - wy) + (t01 (256 - wx) + t11 wx) wy + 2^15) / 2^16.
inline uint32_t Bilinear(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t wx, uint32_t wy) {
  const uint32_t ix = 256 - wx, iy = 256 - wy;
  // Along x, each lane stays within 255 * 256.
  const uint32_t topRb = (t00 & LANES) * ix + (t10 & LANES) * wx;
  const uint32_t topAg = ((t00 >> 8) & LANES) * ix + ((t10 >> 8) & LANES) * wx;
  const uint32_t bottomRb = (t01 & LANES) * ix + (t11 & LANES) * wx;
  const uint32_t bottomAg = ((t01 >> 8) & LANES) * ix + ((t11 >> 8) & LANES) * wx;
  // Along y the sums need 24 bits: 32-bit lanes of a 64-bit word.
  auto widen = [](uint32_t x) { return static_cast<uint64_t>(x & 0xffffu) | (static_cast<uint64_t>(x >> 16) << 32); };
  constexpr uint64_t ROUND = 0x0000800000008000ull, BYTES = 0x000000ff000000ffull;
  const uint64_t rb = ((widen(topRb) * iy + widen(bottomRb) * wy + ROUND) >> 16) & BYTES;
  const uint64_t ag = ((widen(topAg) * iy + widen(bottomAg) * wy + ROUND) >> 16) & BYTES;
  return static_cast<uint32_t>(rb | (rb >> 16)) | (static_cast<uint32_t>(ag | (ag >> 16)) << 8);
}

// A colour in 16.16 fixed point turned into a premultiplied word (channels clamped to alpha).
inline uint32_t ShadeAt(const int32_t* color) {
  const int32_t a = std::clamp(color[3] >> 16, 0, 255);
  auto channel = [a](int32_t c) { return static_cast<uint8_t>(std::min(std::clamp(c >> 16, 0, 255), a)); };
  return Pack(channel(color[0]), channel(color[1]), channel(color[2]), static_cast<uint8_t>(a));
}

// A run of pixels under one translucent premultiplied word of alpha `a`.
inline void BlendSpan(uint32_t* pixel, int count, uint32_t source, uint32_t a) {
  for (int i = 0; i < count; ++i) pixel[i] = Over(source, pixel[i], a);
}

// A run of pixels of one straight colour (`color`, its alpha byte 255) whose alpha, 16.16 fixed
// point, varies linearly: each channel becomes (c a + d (255 - a)) / 255. No branches: a clear or
// opaque pixel comes out of the same formula as its own value or the colour, exactly.
inline void FadeSpan(uint32_t* pixel, int count, uint32_t color, int32_t alpha, int32_t step) {
  const uint32_t sourceRb = color & LANES, sourceAg = (color >> 8) & LANES;
  for (int i = 0; i < count; ++i, alpha += step) {
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha >> 16, 0, 255)), keep = 255 - a;
    const uint32_t d = pixel[i];
    const uint32_t rb = Div255Lanes(sourceRb * a + (d & LANES) * keep);
    const uint32_t ag = Div255Lanes(sourceAg * a + ((d >> 8) & LANES) * keep);
    pixel[i] = rb | (ag << 8);
  }
}

// A run of pixels whose colour (16.16 fixed point) varies linearly: gradients and their fringes.
inline void ShadeSpan(uint32_t* pixel, int count, const int32_t* start, const int32_t* step) {
  int32_t c[4] = {start[0], start[1], start[2], start[3]};
  for (int i = 0; i < count; ++i) {
    Put(pixel + i, ShadeAt(c));
    for (int k = 0; k < 4; ++k) c[k] += step[k];
  }
}

// What a textured run reads: premultiplied texels and their size.
struct TexelGrid {
  const uint32_t* texels;
  int width, height;
  bool coverage;  // every texel is white times its alpha (glyphs, white icons): one channel to filter
};

// Whether a premultiplied word is white times its alpha: all four bytes equal.
inline bool IsCoverage(uint32_t word) { return word == (word & 0xffu) * 0x01010101u; }

// A run of textured pixels: texels filtered bilinearly (clamped at the edges) times the tint; u, v
// advance by du, dv a pixel. The tint is one premultiplied word when STEADY, else a colour in 16.16
// fixed point from `start` varying by `step`. Coverage textures filter one channel and tint it;
// others skip filtering where the four texels are equal (inside or outside an icon) and
// multiplying under a white tint. Clear texels are skipped and solid ones stored.
// ROWS_FIXED: v does not change along the run (dv is 0, an upright texture), so the two texel rows
// and their weight are worked out once rather than at every pixel.
template <bool COVERAGE, bool STEADY, bool ROWS_FIXED>
inline void TextureRun(uint32_t* pixel, int count, uint32_t steadyTint, const int32_t* start, const int32_t* step,
                       const TexelGrid& texture, float u, float v, float du, float dv) {
  int32_t c[4] = {};
  if constexpr (!STEADY) std::copy(start, start + 4, c);
  uint32_t tint = steadyTint;
  const bool white = STEADY && tint == 0xffffffffu;
  const bool opaqueTint = STEADY && AlphaOf(tint) == 255;
  const int maxX = texture.width - 1, maxY = texture.height - 1;
  const float width = static_cast<float>(texture.width), height = static_cast<float>(texture.height);
  const float limitX = static_cast<float>(maxX), limitY = static_cast<float>(maxY);
  const size_t w = static_cast<size_t>(texture.width);
  const uint32_t* texels = texture.texels;
  // The texel rows of a pixel and its weight between them, the same formulas either way.
  struct Rows {
    const uint32_t* top;
    const uint32_t* bottom;
    uint32_t wy;
  };
  auto rowsAt = [&](float vAt) {
    const float ty = Clamp(vAt * height - 0.5f, 0.0f, limitY);
    const int iy0 = static_cast<int>(ty), iy1 = std::min(iy0 + 1, maxY);
    return Rows{texels + static_cast<size_t>(iy0) * w, texels + static_cast<size_t>(iy1) * w,
                static_cast<uint32_t>((ty - static_cast<float>(iy0)) * 256.0f)};
  };
  Rows fixed{};
  if constexpr (ROWS_FIXED) fixed = rowsAt(v);
  for (int i = 0; i < count; ++i, u += du, v += dv) {
    if constexpr (!STEADY) {
      tint = ShadeAt(c);
      for (int k = 0; k < 4; ++k) c[k] += step[k];
    }
    const float tx = Clamp(u * width - 0.5f, 0.0f, limitX);
    const int ix0 = static_cast<int>(tx), ix1 = std::min(ix0 + 1, maxX);
    const Rows rows = ROWS_FIXED ? fixed : rowsAt(v);
    const uint32_t* top = rows.top;
    const uint32_t* bottom = rows.bottom;
    const uint32_t t00 = top[ix0], t10 = top[ix1], t01 = bottom[ix0], t11 = bottom[ix1];
    const uint32_t wx = static_cast<uint32_t>((tx - static_cast<float>(ix0)) * 256.0f);
    const uint32_t wy = rows.wy;
    uint32_t s;
    if constexpr (COVERAGE) {
      if ((t00 | t10 | t01 | t11) == 0) continue;  // clear all round (most of an icon's box)
      const uint32_t ix = 256 - wx, iy = 256 - wy;
      const uint32_t upper = (t00 & 0xffu) * ix + (t10 & 0xffu) * wx;
      const uint32_t lower = (t01 & 0xffu) * ix + (t11 & 0xffu) * wx;
      const uint32_t x = (upper * iy + lower * wy + (1u << 15)) >> 16;
      // Glyphs and icons are mostly clear or solid.
      if (x == 0) continue;
      if (x == 255 && opaqueTint) {
        pixel[i] = tint;
        continue;
      }
      s = Div255Lanes(x * (tint & LANES)) | (Div255Lanes(x * ((tint >> 8) & LANES)) << 8);
    } else {
      s = t00;
      if (t10 != t00 || t01 != t00 || t11 != t00) {
        s = Bilinear(t00, t10, t01, t11, wx, wy);
      } else if (s == 0) {
        continue;
      }
      if (!white) s = Modulate(s, tint);
    }
    // Premultiplied, so an opaque source replaces the pixel and a clear one keeps it, exactly.
    pixel[i] = Over(s, pixel[i], AlphaOf(s));
  }
}

// A run of textured pixels (see TextureRun), upright ones with their rows worked out once.
template <bool COVERAGE, bool STEADY>
inline void TextureSpan(uint32_t* pixel, int count, uint32_t steadyTint, const int32_t* start, const int32_t* step,
                        const TexelGrid& texture, float u, float v, float du, float dv) {
  if (dv == 0.0f) {
    TextureRun<COVERAGE, STEADY, true>(pixel, count, steadyTint, start, step, texture, u, v, du, dv);
  } else {
    TextureRun<COVERAGE, STEADY, false>(pixel, count, steadyTint, start, step, texture, u, v, du, dv);
  }
}

}  // namespace inkleap::software
