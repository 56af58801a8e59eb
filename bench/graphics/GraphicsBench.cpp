// What the world costs a frame: a level-like scene (40 sprites, 10 strokes of 50 points, 2 meshes,
// 200 particles, 30 world texts) gathered, culled, sorted, tessellated and rendered offscreen.
// Set INKLEAP_GRAPHICS_PNG=/path.png to keep the frame for a look.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "SampleScene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RendererRegistry.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/WorldRenderer.h"

namespace inkleap {
namespace {

// DrawWorld and Present of the 540 x 960 frame.
void BM_WorldFrame(benchmark::State& state) {
  SampleScene sample;
  for (int i = 0; i < 3; ++i) sample.Frame();
  for (auto _ : state) {
    sample.Frame();
    benchmark::DoNotOptimize(sample.list.Vertices().data());
  }
  state.counters["triangles"] = static_cast<double>(sample.list.Indices().size() / 3);
  if (const char* png = std::getenv("INKLEAP_GRAPHICS_PNG")) {
    if (Result<void> saved = sample.backend.SavePng(png); !saved) std::fprintf(stderr, "%s\n", saved.ErrorMessage().c_str());
  }
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// DrawWorld alone: gathering, culling, sorting and tessellating into the draw list.
void BM_WorldPassOnly(benchmark::State& state) {
  SampleScene sample;
  for (int i = 0; i < 3; ++i) sample.Frame();
  for (auto _ : state) {
    sample.list.Clear();
    DrawWorld(sample.scene, *sample.camera, *sample.context);
    benchmark::DoNotOptimize(sample.list.Vertices().data());
  }
}
BENCHMARK(BM_WorldPassOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame with one kind of renderer only (0 sprites, 1 lines, 2 meshes, 3 particles, 4 texts).
template <class T>
void KeepOnly(SampleScene& sample) {
  for (Renderer* r : RendererRegistry::Of(sample.scene).Renderers()) r->SetEnabled(dynamic_cast<T*>(r) != nullptr);
}
void BM_WorldFrameOfOneKind(benchmark::State& state) {
  SampleScene sample;
  switch (state.range(0)) {
    case 0: KeepOnly<SpriteRenderer>(sample); break;
    case 1: KeepOnly<LineRenderer>(sample); break;
    case 2: KeepOnly<MeshRenderer>(sample); break;
    case 3: KeepOnly<ParticleSystem>(sample); break;
    default: KeepOnly<TextMesh>(sample); break;
  }
  for (int i = 0; i < 3; ++i) sample.Frame();
  for (auto _ : state) sample.Frame();
  state.counters["triangles"] = static_cast<double>(sample.list.Indices().size() / 3);
}
BENCHMARK(BM_WorldFrameOfOneKind)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Present of an empty list: the floor of the offscreen frame (clearing 540 x 960 pixels).
void BM_EmptyPresent(benchmark::State& state) {
  SampleScene sample;
  sample.list.Clear();
  for (auto _ : state) sample.backend.Present(sample.list, sample.background);
}
BENCHMARK(BM_EmptyPresent)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace inkleap
