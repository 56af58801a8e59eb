// The software rasterizer alone (the draw list is built once): many small fringed shapes as
// particles make them, and textured quads as world text and rotated sprites make them, on a
// 540 x 960 target.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/render/OffscreenBackend.h"
#include "platform/render/Tessellator.h"

namespace inkleap {
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
const Color BACKGROUND = Color::FromRgb(0xf4efe6);

// 400 discs of 3 to 7 pixels, half of them fading.
void BM_PresentSmallShapes(benchmark::State& state) {
  OffscreenBackend backend(WIDTH, HEIGHT);
  DrawList list;
  Tessellator tess(list);
  for (int i = 0; i < 400; ++i) {
    const Vec2 centre{20.0f + static_cast<float>(i * 37 % 500), 20.0f + static_cast<float>(i * 53 % 920)};
    const Color color = Color::FromRgb(i % 2 == 0 ? 0xff3b6b : 0x2f80ff).WithAlpha(i % 4 < 2 ? 1.0f : 0.5f);
    tess.FillCircle(centre, 3.0f + static_cast<float>(i % 5), color);
  }
  for (auto _ : state) backend.Present(list, BACKGROUND);
  state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
}
BENCHMARK(BM_PresentSmallShapes)->Unit(benchmark::kMillisecond);

// 300 glyph-sized quads from a white coverage atlas drawn slightly smaller than their texels, and
// 20 rotated 36-texel coloured sprites.
void BM_PresentTexturedQuads(benchmark::State& state) {
  OffscreenBackend backend(WIDTH, HEIGHT);
  constexpr int ATLAS = 256, GLYPH = 16, ICON = 36;
  std::vector<uint8_t> atlas(ATLAS * ATLAS * 4), icon(ICON * ICON * 4);
  for (int y = 0; y < ATLAS; ++y) {
    for (int x = 0; x < ATLAS; ++x) {
      // Rings in every cell: edges, solid and clear texels as glyphs have.
      const float dx = static_cast<float>(x % GLYPH) - 7.5f, dy = static_cast<float>(y % GLYPH) - 7.5f;
      const float ring = std::fabs(std::sqrt(dx * dx + dy * dy) - 5.0f);
      const uint8_t a = static_cast<uint8_t>(255.0f * std::clamp(2.0f - ring, 0.0f, 1.0f));
      uint8_t* p = &atlas[(y * ATLAS + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = a;
    }
  }
  for (int y = 0; y < ICON; ++y) {
    for (int x = 0; x < ICON; ++x) {
      const float dx = static_cast<float>(x) - 17.5f, dy = static_cast<float>(y) - 17.5f;
      uint8_t* p = &icon[(y * ICON + x) * 4];
      p[0] = static_cast<uint8_t>(x * 7);
      p[1] = static_cast<uint8_t>(y * 7);
      p[2] = 200;
      p[3] = dx * dx + dy * dy < 16.0f * 16.0f ? 255 : 0;
    }
  }
  const TextureId glyphs = backend.Textures().CreateTexture(ATLAS, ATLAS, atlas.data());
  const TextureId sprite = backend.Textures().CreateTexture(ICON, ICON, icon.data());
  DrawList list;
  Tessellator tess(list);
  const float cell = static_cast<float>(GLYPH) / ATLAS, size = 0.99f * GLYPH;
  for (int i = 0; i < 300; ++i) {
    const float x = 10.0f + static_cast<float>(i % 30) * 17.3f, y = 600.0f + static_cast<float>(i / 30) * 31.7f;
    const Rect uv{static_cast<float>(i % 16) * cell, static_cast<float>(i / 16 % 16) * cell, cell, cell};
    tess.Image(glyphs, {x, y, size, size}, uv, Color::FromRgb(0xfff4e0));
  }
  for (int i = 0; i < 20; ++i) {
    const Vec2 c{40.0f + static_cast<float>(i % 8) * 62.0f, 60.0f + static_cast<float>(i / 8) * 70.0f};
    std::array<Vec2, 4> corners{};
    const Vec2 offsets[4] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    for (int k = 0; k < 4; ++k) corners[k] = c + Rotate(offsets[k], static_cast<float>(i * 17 % 60) - 30.0f);
    tess.ImageQuad(sprite, corners, {0, 0, 1, 1}, Color::White());
  }
  for (auto _ : state) backend.Present(list, BACKGROUND);
  state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
}
BENCHMARK(BM_PresentTexturedQuads)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace inkleap
