// Reading and checking level files: a catalogue-sized level, and a file at every ceiling of the
// format (counts, points, nodes, bytes), which must stay far under a second.

#include <benchmark/benchmark.h>

#include "platform/core/AssetDirectory.h"
#include "platform/core/Log.h"
#include "play/format/LevelFileIO.h"
#include "support/LevelAtCaps.h"

namespace inkleap {
namespace {

void BM_ParseLevelAtCaps(benchmark::State& state) {
  const std::string text = SerializeLevelFile(test::LevelAtCaps());
  for (auto _ : state) {
    Result<LevelFile> level = ParseLevelFile(text, "caps.json");
    if (!level) state.SkipWithError(level.ErrorMessage().c_str());
    benchmark::DoNotOptimize(level);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLevelAtCaps)->Unit(benchmark::kMillisecond);

void BM_ParseCatalogueLevel(benchmark::State& state) {
  const std::filesystem::path file = AssetPath("levels/hardest/001.json");
  for (auto _ : state) {
    Result<LevelFile> level = LoadLevelFile(file);
    if (!level) state.SkipWithError(level.ErrorMessage().c_str());
    benchmark::DoNotOptimize(level);
  }
}
BENCHMARK(BM_ParseCatalogueLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace inkleap
