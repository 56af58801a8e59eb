// Costs of the geometry the game runs when a stroke is finished and when level meshes are built.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/geometry/ConvexDecomposition.h"
#include "platform/geometry/StrokeOutline.h"
#include "platform/geometry/Triangulate.h"

namespace inkleap {
namespace {

// A finger's stroke: points 0.1 apart, heading flipping between +45 and -45 degrees every 6 points.
std::vector<Vec2> ZigZagStroke(int count) {
  std::vector<Vec2> out{{0, 0}};
  for (int i = 1; i < count; ++i) {
    const float heading = ((i - 1) / 6) % 2 == 0 ? 45.0f : -45.0f;
    out.push_back(out.back() + Rotate({0.1f, 0}, heading));
  }
  return out;
}

// A 50-spike star: 100 vertices, half of them reflex.
std::vector<Vec2> Star100() {
  std::vector<Vec2> out;
  for (int i = 0; i < 100; ++i) {
    const float a = PI * static_cast<float>(i) / 50.0f;
    out.push_back(Vec2{std::cos(a), std::sin(a)} * (i % 2 == 0 ? 3.0f : 1.0f));
  }
  return out;
}

void DecomposeBand(benchmark::State& state, const StrokeBandDef& def) {
  const std::vector<Vec2> outline = StrokeBandOutline(ZigZagStroke(static_cast<int>(state.range(0))), def);
  size_t pieces = 0;
  for (auto _ : state) {
    Result<ConvexPieces> result = DecomposeConvex(outline);
    pieces = result.Ok() ? result.Value().size() : 0;
    benchmark::DoNotOptimize(pieces);
  }
  state.counters["outline_points"] = static_cast<double>(outline.size());
  state.counters["pieces"] = static_cast<double>(pieces);
}

// Miter joins: a 150-point stroke gives a band outline of about 300 points.
void BM_DecomposeStrokeBandMiter(benchmark::State& state) {
  DecomposeBand(state, {.width = 0.15f, .join = StrokeJoin::Miter, .cap = StrokeCap::Butt});
}
BENCHMARK(BM_DecomposeStrokeBandMiter)->Arg(150)->Unit(benchmark::kMicrosecond);

// Round joins and caps, as drawn: more outline points for the same stroke.
void BM_DecomposeStrokeBandRound(benchmark::State& state) { DecomposeBand(state, {.width = 0.15f}); }
BENCHMARK(BM_DecomposeStrokeBandRound)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_TriangulateStar100(benchmark::State& state) {
  const std::vector<Vec2> star = Star100();
  for (auto _ : state) {
    Result<std::vector<TriangleIndices>> triangles = Triangulate(star);
    benchmark::DoNotOptimize(triangles.Ok());
  }
}
BENCHMARK(BM_TriangulateStar100)->Unit(benchmark::kMicrosecond);

void BM_StrokeBandOutline(benchmark::State& state) {
  const std::vector<Vec2> stroke = ZigZagStroke(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(StrokeBandOutline(stroke, {.width = 0.15f}).size());
}
BENCHMARK(BM_StrokeBandOutline)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace inkleap
