#include "platform/render/SoftwareCanvas_internal.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace inkleap {

namespace {

// Coordinates beyond this (pixels) are clamped before conversion to integers.
constexpr float COORDINATE_LIMIT = 1.0e6f;

uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const uint8_t bytes[4] = {r, g, b, a};
  uint32_t word;
  std::memcpy(&word, bytes, 4);
  return word;
}

// x / 255 rounded, for x in 0..255*255.
inline uint32_t Div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Smallest integer >= v, for |v| within COORDINATE_LIMIT; cheaper than std::ceil on baseline x86-64.
inline int CeilToInt(float v) {
  const int i = static_cast<int>(v);
  return i + (static_cast<float>(i) < v ? 1 : 0);
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

uint32_t Premultiply(const uint8_t* rgba) {
  const uint32_t a = rgba[3];
  return Pack(static_cast<uint8_t>(Div255(rgba[0] * a)), static_cast<uint8_t>(Div255(rgba[1] * a)),
              static_cast<uint8_t>(Div255(rgba[2] * a)), static_cast<uint8_t>(a));
}

// Blends a premultiplied source over the pixel at `dst`.
inline void BlendOver(uint8_t* dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  const uint32_t keep = 255 - a;
  dst[0] = static_cast<uint8_t>(r + Div255(dst[0] * keep));
  dst[1] = static_cast<uint8_t>(g + Div255(dst[1] * keep));
  dst[2] = static_cast<uint8_t>(b + Div255(dst[2] * keep));
  dst[3] = static_cast<uint8_t>(a + Div255(dst[3] * keep));
}

// A colour in 16.16 fixed point turned into a premultiplied byte quadruple.
struct Shade {
  uint32_t r, g, b, a;
};
inline Shade ShadeAt(const int32_t* color) {
  const uint32_t a = static_cast<uint32_t>(std::clamp(color[3] >> 16, 0, 255));
  return {std::min(static_cast<uint32_t>(std::clamp(color[0] >> 16, 0, 255)), a),
          std::min(static_cast<uint32_t>(std::clamp(color[1] >> 16, 0, 255)), a),
          std::min(static_cast<uint32_t>(std::clamp(color[2] >> 16, 0, 255)), a), a};
}

inline void Put(uint32_t* pixel, const Shade& s) {
  if (s.a == 255) {
    *pixel = Pack(static_cast<uint8_t>(s.r), static_cast<uint8_t>(s.g), static_cast<uint8_t>(s.b), 255);
  } else if (s.a != 0) {
    BlendOver(reinterpret_cast<uint8_t*>(pixel), s.r, s.g, s.b, s.a);
  }
}

// A run of pixels of one straight colour whose alpha (16.16 fixed point) varies linearly.
void FadeSpan(uint32_t* pixel, int count, const uint32_t* rgb, int32_t alpha, int32_t step) {
  for (int i = 0; i < count; ++i, alpha += step) {
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha >> 16, 0, 255));
    if (a == 0) continue;
    auto* dst = reinterpret_cast<uint8_t*>(pixel + i);
    const uint32_t keep = 255 - a;
    dst[0] = static_cast<uint8_t>(Div255(rgb[0] * a + dst[0] * keep));
    dst[1] = static_cast<uint8_t>(Div255(rgb[1] * a + dst[1] * keep));
    dst[2] = static_cast<uint8_t>(Div255(rgb[2] * a + dst[2] * keep));
    dst[3] = static_cast<uint8_t>(a + Div255(dst[3] * keep));
  }
}

// A run of pixels whose colour varies linearly (gradients and fringes).
void ShadeSpan(uint32_t* pixel, int count, const int32_t* start, const int32_t* step) {
  int32_t c[4] = {start[0], start[1], start[2], start[3]};
  for (int i = 0; i < count; ++i) {
    Put(pixel + i, ShadeAt(c));
    c[0] += step[0];
    c[1] += step[1];
    c[2] += step[2];
    c[3] += step[3];
  }
}

// A run of textured pixels: premultiplied texels filtered bilinearly (clamped at the edges) times
// the varying tint.
template <class Texture>
void TextureSpan(uint32_t* pixel, int count, const int32_t* start, const int32_t* step, const Texture& texture,
                 float u, float v, float du, float dv) {
  int32_t c[4] = {start[0], start[1], start[2], start[3]};
  const int maxX = texture.width - 1, maxY = texture.height - 1;
  const size_t w = static_cast<size_t>(texture.width);
  const uint32_t* texels = texture.texels.data();
  for (int i = 0; i < count; ++i, u += du, v += dv) {
    const Shade tint = ShadeAt(c);
    c[0] += step[0];
    c[1] += step[1];
    c[2] += step[2];
    c[3] += step[3];
    const float tx = std::clamp(u * texture.width - 0.5f, 0.0f, static_cast<float>(maxX));
    const float ty = std::clamp(v * texture.height - 0.5f, 0.0f, static_cast<float>(maxY));
    const int ix0 = static_cast<int>(tx), iy0 = static_cast<int>(ty);
    const int ix1 = std::min(ix0 + 1, maxX), iy1 = std::min(iy0 + 1, maxY);
    const uint32_t wx = static_cast<uint32_t>((tx - static_cast<float>(ix0)) * 256.0f);
    const uint32_t wy = static_cast<uint32_t>((ty - static_cast<float>(iy0)) * 256.0f);
    const auto* t00 = reinterpret_cast<const uint8_t*>(texels + iy0 * w + ix0);
    const auto* t10 = reinterpret_cast<const uint8_t*>(texels + iy0 * w + ix1);
    const auto* t01 = reinterpret_cast<const uint8_t*>(texels + iy1 * w + ix0);
    const auto* t11 = reinterpret_cast<const uint8_t*>(texels + iy1 * w + ix1);
    uint32_t s[4];
    for (int k = 0; k < 4; ++k) {
      const uint32_t top = t00[k] * (256 - wx) + t10[k] * wx;
      const uint32_t bottom = t01[k] * (256 - wx) + t11[k] * wx;
      s[k] = (top * (256 - wy) + bottom * wy + (1u << 15)) >> 16;
    }
    Put(pixel + i, {Div255(s[0] * tint.r), Div255(s[1] * tint.g), Div255(s[2] * tint.b), Div255(s[3] * tint.a)});
  }
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height) : width_(0), height_(0) { Resize(width, height); }

void SoftwareCanvas::Resize(int width, int height) {
  assert(width > 0 && height > 0 && "canvas size must be positive");
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

const SoftwareCanvas::Texture* SoftwareCanvas::Find(TextureId id) const {
  if (id == NO_TEXTURE || id > textures_.size() || textures_[id - 1].texels.empty()) return nullptr;
  return &textures_[id - 1];
}

TextureId SoftwareCanvas::CreateTexture(int width, int height, const uint8_t* rgba) {
  assert(width > 0 && height > 0 && "texture size must be positive");
  TextureId id;
  if (!freeIds_.empty()) {
    id = freeIds_.back();
    freeIds_.pop_back();
  } else {
    textures_.emplace_back();
    id = static_cast<TextureId>(textures_.size());
  }
  Texture& texture = textures_[id - 1];
  texture.width = width;
  texture.height = height;
  texture.texels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  if (rgba != nullptr) UpdateTexture(id, 0, 0, width, height, rgba);
  return id;
}

void SoftwareCanvas::UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
  assert(Find(id) != nullptr && "UpdateTexture on an unknown texture");
  if (Find(id) == nullptr) return;
  Texture& texture = textures_[id - 1];
  assert(x >= 0 && y >= 0 && x + width <= texture.width && y + height <= texture.height &&
         "UpdateTexture outside the texture");
  for (int row = 0; row < height; ++row) {
    uint32_t* out = texture.texels.data() + static_cast<size_t>(y + row) * texture.width + x;
    const uint8_t* in = rgba + static_cast<size_t>(row) * width * 4;
    for (int col = 0; col < width; ++col) out[col] = Premultiply(in + col * 4);
  }
}

void SoftwareCanvas::DestroyTexture(TextureId id) {
  if (Find(id) == nullptr) return;
  textures_[id - 1] = {};
  freeIds_.push_back(id);
}

Vec2 SoftwareCanvas::TextureSize(TextureId id) const {
  const Texture* texture = Find(id);
  return texture != nullptr ? Vec2{static_cast<float>(texture->width), static_cast<float>(texture->height)} : Vec2{};
}

void SoftwareCanvas::CopyStraight(std::vector<uint8_t>& rgba) const {
  rgba.resize(pixels_.size() * 4);
  const uint8_t* in = Pixels();
  for (size_t i = 0; i < pixels_.size() * 4; i += 4) {
    const uint32_t a = in[i + 3];
    for (size_t k = 0; k < 3; ++k) {
      rgba[i + k] = a == 255 ? in[i + k] : (a == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (in[i + k] * 255 + a / 2) / a)));
    }
    rgba[i + 3] = static_cast<uint8_t>(a);
  }
}

void SoftwareCanvas::Draw(const DrawList& list, Color clear) {
  const uint8_t a = ToByte(clear.a * 255.0f);
  const uint32_t background =
      Pack(ToByte(clear.r * clear.a * 255.0f), ToByte(clear.g * clear.a * 255.0f), ToByte(clear.b * clear.a * 255.0f), a);
  std::fill(pixels_.begin(), pixels_.end(), background);

  const std::vector<DrawVertex>& vertices = list.Vertices();
  const std::vector<uint32_t>& indices = list.Indices();
  for (const DrawCommand& command : list.Commands()) {
    ClipBox clip{0, 0, width_, height_};
    if (command.clip) {
      const Rect& c = *command.clip;
      const float x0 = std::clamp(std::round(c.x), 0.0f, static_cast<float>(width_));
      const float y0 = std::clamp(std::round(c.y), 0.0f, static_cast<float>(height_));
      const float x1 = std::clamp(std::round(c.x + c.width), 0.0f, static_cast<float>(width_));
      const float y1 = std::clamp(std::round(c.y + c.height), 0.0f, static_cast<float>(height_));
      clip = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
      if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
    }
    const Texture* texture = nullptr;
    if (command.texture != NO_TEXTURE) {
      texture = Find(command.texture);
      if (texture == nullptr) continue;  // a texture freed while still listed: draw nothing for it
    }
    const uint32_t end = command.firstIndex + command.indexCount;
    assert(end <= indices.size() && "draw command past the index list");
    for (uint32_t i = command.firstIndex; i + 3 <= end; i += 3) {
      DrawTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texture, clip);
    }
  }
}

void SoftwareCanvas::DrawTriangle(const DrawVertex& va, const DrawVertex& vb, const DrawVertex& vc,
                                  const Texture* texture, const ClipBox& clip) {
  const DrawVertex* v[3] = {&va, &vb, &vc};
  auto above = [](const DrawVertex* p, const DrawVertex* q) {
    return p->position.y < q->position.y || (p->position.y == q->position.y && p->position.x < q->position.x);
  };
  if (above(v[1], v[0])) std::swap(v[0], v[1]);
  if (above(v[2], v[1])) std::swap(v[1], v[2]);
  if (above(v[1], v[0])) std::swap(v[0], v[1]);
  Vec2 p[3];
  for (int i = 0; i < 3; ++i) {
    p[i] = {std::clamp(v[i]->position.x, -COORDINATE_LIMIT, COORDINATE_LIMIT),
            std::clamp(v[i]->position.y, -COORDINATE_LIMIT, COORDINATE_LIMIT)};
  }
  const float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y;
  const float e2x = p[2].x - p[0].x, e2y = p[2].y - p[0].y;
  const float det = e1x * e2y - e2x * e1y;
  if (!(std::fabs(det) > 1e-9f)) return;  // no area (or not a number)

  // Rows whose centre lies in [top, bottom); in each, pixels whose centre lies in [left, right).
  const int yBegin = std::max(clip.y0, CeilToInt(p[0].y - 0.5f));
  const int yEnd = std::min(clip.y1, CeilToInt(p[2].y - 0.5f));
  if (yBegin >= yEnd) return;

  // Attributes: premultiplied colour in 0..255, then texture coordinates; each is a plane over the
  // triangle, f(x, y) = f0 + dx (x - x0) + dy (y - y0).
  float f[3][6];
  for (int i = 0; i < 3; ++i) {
    const Color& c = v[i]->color;
    const float alpha = Clamp01(c.a) * 255.0f;
    f[i][0] = Clamp01(c.r) * alpha;
    f[i][1] = Clamp01(c.g) * alpha;
    f[i][2] = Clamp01(c.b) * alpha;
    f[i][3] = alpha;
    f[i][4] = v[i]->uv.x;
    f[i][5] = v[i]->uv.y;
  }
  const bool flat = texture == nullptr && std::memcmp(f[0], f[1], sizeof(float) * 4) == 0 &&
                    std::memcmp(f[0], f[2], sizeof(float) * 4) == 0;
  // One colour whose alpha varies (a fringe): only alpha needs interpolating.
  const Color& c0 = v[0]->color;
  const bool fading = !flat && texture == nullptr && c0.r == v[1]->color.r && c0.g == v[1]->color.g &&
                      c0.b == v[1]->color.b && c0.r == v[2]->color.r && c0.g == v[2]->color.g && c0.b == v[2]->color.b;
  const int attributes = flat ? 0 : (texture != nullptr ? 6 : 4);
  float dx[6], dy[6];
  for (int k = 0; k < attributes; ++k) {
    const float d1 = f[1][k] - f[0][k], d2 = f[2][k] - f[0][k];
    dx[k] = (d1 * e2y - d2 * e1y) / det;
    dy[k] = (d2 * e1x - d1 * e2x) / det;
  }
  const uint32_t fr = ToByte(f[0][0]), fg = ToByte(f[0][1]), fb = ToByte(f[0][2]), fa = ToByte(f[0][3]);
  const uint32_t flatWord = Pack(static_cast<uint8_t>(fr), static_cast<uint8_t>(fg), static_cast<uint8_t>(fb),
                                 static_cast<uint8_t>(fa));
  // Colour in 16.16 fixed point, so the inner loop of shaded spans is integer adds.
  constexpr float ONE = 65536.0f;
  int32_t colorStep[4] = {};
  for (int k = 0; k < 4 && attributes > 0; ++k) colorStep[k] = static_cast<int32_t>(dx[k] * ONE);

  const uint32_t fadeColor[3] = {ToByte(Clamp01(c0.r) * 255.0f), ToByte(Clamp01(c0.g) * 255.0f),
                                 ToByte(Clamp01(c0.b) * 255.0f)};

  // Edge slopes (x per row). Both triangles of a shared edge see it from its upper end, so they
  // compute the same crossings bit for bit: no gaps and no double hits between them.
  auto slope = [](Vec2 a, Vec2 b) { return b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f; };
  const float slope02 = slope(p[0], p[2]), slope01 = slope(p[0], p[1]), slope12 = slope(p[1], p[2]);

  for (int y = yBegin; y < yEnd; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    const float xa = p[0].x + (yc - p[0].y) * slope02;
    const float xb = yc < p[1].y ? p[0].x + (yc - p[0].y) * slope01 : p[1].x + (yc - p[1].y) * slope12;
    const float left = std::min(xa, xb), right = std::max(xa, xb);
    const int xBegin = std::max(clip.x0, CeilToInt(left - 0.5f));
    const int xEnd = std::min(clip.x1, CeilToInt(right - 0.5f));
    if (xBegin >= xEnd) continue;
    uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
    if (flat) {
      if (fa == 255) {
        std::fill(row + xBegin, row + xEnd, flatWord);
      } else if (fa != 0) {
        for (int x = xBegin; x < xEnd; ++x) BlendOver(reinterpret_cast<uint8_t*>(row + x), fr, fg, fb, fa);
      }
      continue;
    }
    const float ox = static_cast<float>(xBegin) + 0.5f - p[0].x, oy = yc - p[0].y;
    if (fading) {
      const int32_t alpha = static_cast<int32_t>((f[0][3] + dx[3] * ox + dy[3] * oy + 0.5f) * ONE);
      FadeSpan(row + xBegin, xEnd - xBegin, fadeColor, alpha, colorStep[3]);
      continue;
    }
    int32_t color[4];
    for (int k = 0; k < 4; ++k) color[k] = static_cast<int32_t>((f[0][k] + dx[k] * ox + dy[k] * oy + 0.5f) * ONE);
    if (texture == nullptr) {
      ShadeSpan(row + xBegin, xEnd - xBegin, color, colorStep);
    } else {
      const float u = f[0][4] + dx[4] * ox + dy[4] * oy, v = f[0][5] + dx[5] * ox + dy[5] * oy;
      TextureSpan(row + xBegin, xEnd - xBegin, color, colorStep, *texture, u, v, dx[4], dx[5]);
    }
  }
}

}  // namespace inkleap
