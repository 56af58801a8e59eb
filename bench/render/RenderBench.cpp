// CPU cost of a typical play frame on the software path: ~40 rounded rectangles and circles, ten
// ink strokes of 50 points and two concave shapes on a 540 x 960 target.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/render/OffscreenBackend.h"
#include "platform/render/Tessellator.h"

namespace inkleap {
namespace {

// Coordinates are pixels of the target. The shapes are built once before timing, so the loops
// measure drawing only.
struct Scene {
  std::vector<std::vector<Vec2>> strokes;
  std::vector<std::vector<Vec2>> concave;
};

Scene MakeScene() {
  Scene scene;
  for (int s = 0; s < 10; ++s) {
    std::vector<Vec2> stroke;
    for (int i = 0; i < 50; ++i) {
      const float t = static_cast<float>(i);
      // Each stroke runs from x = 40 to x = 481 and swings 30 pixels around its own row; adding s
      // to the angle shifts the wave from row to row.
      stroke.push_back({40.0f + t * 9.0f, 120.0f + s * 75.0f + 30.0f * std::sin(t * 0.25f + s)});
    }
    scene.strokes.push_back(std::move(stroke));
  }
  scene.concave.push_back({{60, 700}, {160, 700}, {160, 730}, {95, 730}, {95, 820}, {60, 820}});
  // A five-pointed star whose ten vertices alternate between tips and inward corners.
  scene.concave.push_back({{400, 640}, {415, 680}, {458, 682}, {424, 708}, {436, 750},
                           {400, 725}, {364, 750}, {376, 708}, {342, 682}, {385, 680}});
  return scene;
}

void DrawScene(const Scene& scene, Tessellator& tess) {
  const Color colors[4] = {Color::FromRgb(0x2f7de1), Color::FromRgb(0xe14b3b), Color::FromRgb(0x3cb371),
                           Color::FromRgb(0xf2b705)};
  // Integer division places the 20 pairs in four rows of five. Circle radii cycle from 8 to 33
  // pixels, so small and large discs are both covered.
  for (int i = 0; i < 20; ++i) {
    const float x = 20.0f + (i % 5) * 104.0f, y = 40.0f + (i / 5) * 220.0f;
    tess.FillRoundedRect({x, y, 90.0f, 44.0f}, 12.0f, colors[i % 4]);
    tess.FillCircle({x + 45.0f, y + 120.0f}, 8.0f + (i % 6) * 5.0f, colors[(i + 1) % 4]);
  }
  for (size_t s = 0; s < scene.strokes.size(); ++s) {
    tess.StrokePolyline(scene.strokes[s], 10.0f, Color::FromRgb(0x202830), colors[s % 4], false);
  }
  for (const auto& shape : scene.concave) tess.FillPolygon(shape, colors[3]);
}

void BM_TessellateFrame(benchmark::State& state) {
  const Scene scene = MakeScene();
  DrawList list;
  Tessellator tess(list);
  for (auto _ : state) {
    // Emptying the list on each pass also keeps the triangle count after the loop to a single
    // frame.
    list.Clear();
    DrawScene(scene, tess);
    benchmark::DoNotOptimize(list.Indices().data());
  }
  state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
}
BENCHMARK(BM_TessellateFrame)->Unit(benchmark::kMillisecond);

void BM_OffscreenFrame(benchmark::State& state) {
  const Scene scene = MakeScene();
  OffscreenBackend backend(540, 960);
  DrawList list;
  Tessellator tess(list);
  for (auto _ : state) {
    list.Clear();
    DrawScene(scene, tess);
    // The loop otherwise matches BM_TessellateFrame, so the difference between the two times is
    // roughly the cost of rasterizing.
    backend.Present(list, Color::FromRgb(0xf4f1ea));
  }
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace inkleap
