// The triangle rasterizer of the software canvas: triangles sampled at pixel centres row by row,
// with a fill rule that draws shared edges once, each kind of triangle (one colour, a fringe, a
// gradient, a texture) with only the work it needs.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/render/SoftwareCanvas_internal.h"
#include "platform/render/SoftwarePixels_internal.h"

namespace inkleap {

namespace {

using software::CeilToInt;
using software::Higher;
using software::Lower;
using software::ONE;
using software::Pack;
using software::ToByte;

// A triangle ready to walk: corners sorted top to bottom, the rows whose pixel centres it covers,
// and the pixels it may write.
struct Triangle {
  Vec2 p[3];
  int yBegin, yMiddle, yEnd;  // yMiddle: the first row at or below the middle corner
  int clipX0, clipX1;
  int anchorX0;  // where a row's run starts its interpolation when it begins left of clipX0
  uint32_t* pixels;
  size_t stride;
};

// Interpolated attributes, each a plane over the triangle: f(x, y) = f0 + dx (x - x0) + dy (y - y0)
// from the top corner (x0, y0). Premultiplied colour in 0..255, then texture coordinates.
struct Planes {
  float f0[6], dx[6], dy[6];
  // The k-th attribute in 16.16 fixed point at an offset from the top corner, rounded.
  int32_t FixedAt(int k, float ox, float oy) const {
    return static_cast<int32_t>((f0[k] + dx[k] * ox + dy[k] * oy + 0.5f) * ONE);
  }
};

// Calls span(row, xAnchor, xBegin, xEnd, yc) for each row of the triangle with pixels whose
// centres lie inside: rows whose centre lies in [top, bottom), and in each, pixels whose centre
// lies in [left, right), within the clip box. Interpolation starts at xAnchor and steps to xBegin:
// the anchor depends on the command's clip alone, not on a damaged region cutting the row, so a
// region redrawn alone gets the same pixels, bit for bit, as the whole picture drawn at once.
template <bool CUT, class Span>
inline void WalkRows(const Triangle& t, Span&& span) {
  const Vec2 p0 = t.p[0], p1 = t.p[1], p2 = t.p[2];
  // Edge slopes (x per row). Both triangles of a shared edge see it from its upper end, so they
  // compute the same crossings bit for bit: no gaps and no double hits between them.
  auto slope = [](Vec2 a, Vec2 b) { return b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f; };
  const float slope02 = slope(p0, p2);
  // Rows whose centre lies above the middle corner meet edge 0-1, the others edge 1-2.
  const int yMiddle = t.yMiddle;
  const int clipX0 = t.clipX0, clipX1 = t.clipX1, anchorX0 = t.anchorX0;
  uint32_t* const pixels = t.pixels;
  const size_t stride = t.stride;
  // One loop over both halves, picking the short edge by the row, not two loops: tiny triangles
  // then pay for one mispredicted loop exit rather than two.
  const Vec2 starts[2] = {p0, p1};
  const float slopes[2] = {slope(p0, p1), slope(p1, p2)};
  for (int y = t.yBegin; y < t.yEnd; ++y) {
    const int lower = y >= yMiddle ? 1 : 0;
    const Vec2 start = starts[lower];
    const float yc = static_cast<float>(y) + 0.5f;
    const float xa = p0.x + (yc - p0.y) * slope02;
    const float xb = start.x + (yc - start.y) * slopes[lower];
    const int left = CeilToInt(Lower(xa, xb) - 0.5f);
    const int xBegin = std::max(clipX0, left);
    const int xEnd = std::min(clipX1, CeilToInt(Higher(xa, xb) - 0.5f));
    if (xBegin < xEnd) span(pixels + static_cast<size_t>(y) * stride, CUT ? std::max(anchorX0, left) : xBegin, xBegin, xEnd, yc);
  }
}

// A fixed-point attribute `count` pixels further along a run: what `count` steps of `value +=
// step` give, wrapping included.
inline int32_t Stepped(int32_t value, int32_t step, int count) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(step) * static_cast<uint32_t>(count));
}

// Texture coordinates `count` pixels further along a run, added up one pixel at a time as the run
// itself does, so the float sums come out the same.
inline void SkipTexels(float& u, float& v, const Planes& planes, int count) {
  for (int i = 0; i < count; ++i) {
    u += planes.dx[4];
    v += planes.dx[5];
  }
}

// One colour throughout: a plain fill, or one blend.
template <bool CUT>
void FillFlat(const Triangle& t, uint32_t word) {
  const uint32_t a = software::AlphaOf(word);
  if (a == 255) {
    WalkRows<CUT>(t, [word](uint32_t* row, int, int x0, int x1, float) { std::fill(row + x0, row + x1, word); });
  } else if (a != 0) {
    WalkRows<CUT>(t, [word, a](uint32_t* row, int, int x0, int x1, float) {
      software::BlendSpan(row + x0, x1 - x0, word, a);
    });
  }
}

// One straight colour (its alpha byte 255) under a plane of alpha: a fringe.
template <bool CUT>
void FillFade(const Triangle& t, uint32_t color, const Planes& planes) {
  const int32_t step = static_cast<int32_t>(planes.dx[3] * ONE);
  const float x0 = t.p[0].x, y0 = t.p[0].y;
  WalkRows<CUT>(t, [&](uint32_t* row, int xAnchor, int xBegin, int xEnd, float yc) {
    const int32_t alpha = Stepped(planes.FixedAt(3, static_cast<float>(xAnchor) + 0.5f - x0, yc - y0), step,
                                  xBegin - xAnchor);
    software::FadeSpan(row + xBegin, xEnd - xBegin, color, alpha, step);
  });
}

// Colour varying over the triangle: gradients.
template <bool CUT>
void FillShaded(const Triangle& t, const Planes& planes) {
  int32_t step[4];
  for (int k = 0; k < 4; ++k) step[k] = static_cast<int32_t>(planes.dx[k] * ONE);
  const float x0 = t.p[0].x, y0 = t.p[0].y;
  WalkRows<CUT>(t, [&](uint32_t* row, int xAnchor, int xBegin, int xEnd, float yc) {
    const float ox = static_cast<float>(xAnchor) + 0.5f - x0, oy = yc - y0;
    int32_t color[4];
    for (int k = 0; k < 4; ++k) color[k] = Stepped(planes.FixedAt(k, ox, oy), step[k], xBegin - xAnchor);
    software::ShadeSpan(row + xBegin, xEnd - xBegin, color, step);
  });
}

// A texture times the colour, which mostly is one tint over the whole triangle.
template <bool CUT, bool COVERAGE>
void FillTextured(const Triangle& t, const Planes& planes, const software::TexelGrid& grid) {
  int32_t step[4];
  bool steady = true;
  for (int k = 0; k < 4; ++k) {
    step[k] = static_cast<int32_t>(planes.dx[k] * ONE);
    steady = steady && planes.dx[k] == 0.0f && planes.dy[k] == 0.0f;
  }
  const float x0 = t.p[0].x, y0 = t.p[0].y;
  if (steady) {
    // The same at every pixel: f0 + 0 ox + 0 oy is f0.
    int32_t color[4];
    for (int k = 0; k < 4; ++k) color[k] = planes.FixedAt(k, 0.0f, 0.0f);
    const uint32_t tint = software::ShadeAt(color);
    WalkRows<CUT>(t, [&](uint32_t* row, int xAnchor, int xBegin, int xEnd, float yc) {
      const float ox = static_cast<float>(xAnchor) + 0.5f - x0, oy = yc - y0;
      float u = planes.f0[4] + planes.dx[4] * ox + planes.dy[4] * oy;
      float v = planes.f0[5] + planes.dx[5] * ox + planes.dy[5] * oy;
      SkipTexels(u, v, planes, xBegin - xAnchor);
      software::TextureSpan<COVERAGE, true>(row + xBegin, xEnd - xBegin, tint, nullptr, nullptr, grid, u, v,
                                            planes.dx[4], planes.dx[5]);
    });
    return;
  }
  WalkRows<CUT>(t, [&](uint32_t* row, int xAnchor, int xBegin, int xEnd, float yc) {
    const float ox = static_cast<float>(xAnchor) + 0.5f - x0, oy = yc - y0;
    int32_t color[4];
    for (int k = 0; k < 4; ++k) color[k] = Stepped(planes.FixedAt(k, ox, oy), step[k], xBegin - xAnchor);
    float u = planes.f0[4] + planes.dx[4] * ox + planes.dy[4] * oy;
    float v = planes.f0[5] + planes.dx[5] * ox + planes.dy[5] * oy;
    SkipTexels(u, v, planes, xBegin - xAnchor);
    software::TextureSpan<COVERAGE, false>(row + xBegin, xEnd - xBegin, 0, color, step, grid, u, v, planes.dx[4],
                                           planes.dx[5]);
  });
}

}  // namespace

template <bool CUT>
void SoftwareCanvas::DrawTriangle(const DrawVertex* vertices, const uint32_t* index, const Texture* texture,
                                  const ClipBox& clip) {
  // Top to bottom (left to right on a level), ties kept in list order. Each corner's place is the
  // number of corners above it: stores, not jumps, as fringe triangles come in every orientation.
  const DrawVertex &va = vertices[index[0]], &vb = vertices[index[1]], &vc = vertices[index[2]];
  auto above = [](const DrawVertex& p, const DrawVertex& q) {
    return static_cast<int>((p.position.y < q.position.y) |
                            ((p.position.y == q.position.y) & (p.position.x < q.position.x)));
  };
  const int ba = above(vb, va), ca = above(vc, va), cb = above(vc, vb);
  uint32_t sorted[3];
  sorted[ba + ca] = index[0];
  sorted[1 - ba + cb] = index[1];
  sorted[2 - ca - cb] = index[2];
  const Corner* k[3] = {&corners_[sorted[0]], &corners_[sorted[1]], &corners_[sorted[2]]};
  Triangle t;
  Vec2* p = t.p;
  for (int i = 0; i < 3; ++i) p[i] = k[i]->position;
  const float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y;
  const float e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
  const float det = e1x * e2y - e2x * e1y;
  if (!(std::fabs(det) > 1e-9f)) return;  // no area (or not a number)
  t.yBegin = std::max(clip.y0, k[0]->row);
  t.yEnd = std::min(clip.y1, k[2]->row);
  if (t.yBegin >= t.yEnd) return;
  t.yMiddle = std::clamp(k[1]->row, t.yBegin, t.yEnd);
  t.clipX0 = clip.x0;
  t.clipX1 = clip.x1;
  t.anchorX0 = clip.anchorX0;
  t.pixels = pixels_.data();
  t.stride = static_cast<size_t>(width_);

  // Only the attributes a triangle's kind uses are set up.
  Planes planes;
  auto plane = [&](int c, float f0, float f1, float f2) {
    const float d1 = f1 - f0, d2 = f2 - f0;
    planes.f0[c] = f0;
    planes.dx[c] = (d1 * e2y - d2 * e1y) / det;
    planes.dy[c] = (d2 * e1x - d1 * e2x) / det;
  };
  auto colorPlane = [&](int c) { plane(c, k[0]->color[c], k[1]->color[c], k[2]->color[c]); };
  if (texture == nullptr) {
    // Alpha first: fringes differ there.
    const auto bits = [](float x) { return std::bit_cast<uint32_t>(x); };
    if (bits(k[0]->color[3]) == bits(k[1]->color[3]) && bits(k[0]->color[3]) == bits(k[2]->color[3]) &&
        std::memcmp(k[0]->color, k[1]->color, sizeof(float) * 3) == 0 &&
        std::memcmp(k[0]->color, k[2]->color, sizeof(float) * 3) == 0) {
      const float* f = k[0]->color;
      FillFlat<CUT>(t, Pack(ToByte(f[0]), ToByte(f[1]), ToByte(f[2]), ToByte(f[3])));
      return;
    }
    const Color& c0 = vertices[sorted[0]].color;
    const Color& c1 = vertices[sorted[1]].color;
    const Color& c2 = vertices[sorted[2]].color;
    if (c0.r == c1.r && c0.g == c1.g && c0.b == c1.b && c0.r == c2.r && c0.g == c2.g && c0.b == c2.b) {
      // One colour whose alpha varies (a fringe): only alpha needs interpolating.
      colorPlane(3);
      FillFade<CUT>(t, k[0]->tone, planes);
      return;
    }
  }
  for (int c = 0; c < 4; ++c) colorPlane(c);
  if (texture == nullptr) {
    FillShaded<CUT>(t, planes);
    return;
  }
  const Vec2 uv0 = vertices[sorted[0]].uv, uv1 = vertices[sorted[1]].uv, uv2 = vertices[sorted[2]].uv;
  plane(4, uv0.x, uv1.x, uv2.x);
  plane(5, uv0.y, uv1.y, uv2.y);
  const software::TexelGrid grid{texture->texels.data(), texture->width, texture->height, texture->colored == 0};
  if (grid.coverage) {
    FillTextured<CUT, true>(t, planes, grid);
  } else {
    FillTextured<CUT, false>(t, planes, grid);
  }
}

template void SoftwareCanvas::DrawTriangle<false>(const DrawVertex*, const uint32_t*, const Texture*, const ClipBox&);
template void SoftwareCanvas::DrawTriangle<true>(const DrawVertex*, const uint32_t*, const Texture*, const ClipBox&);

}  // namespace inkleap
