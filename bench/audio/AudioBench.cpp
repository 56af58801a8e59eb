// Start-up cost of the audio: the clip library as start-up builds it (the effects), the whole of it
// (the music too, which a worker makes later), and the cost of one audio callback.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"

namespace inkleap {
namespace {

void BM_BuildClipLibrary(benchmark::State& state) {
  for (auto _ : state) {
    ClipLibrary library;
    benchmark::DoNotOptimize(library.Names().data());
  }
}
BENCHMARK(BM_BuildClipLibrary)->Unit(benchmark::kMillisecond);

void BM_BuildWholeClipLibrary(benchmark::State& state) {
  for (auto _ : state) {
    ClipLibrary library;
    for (const std::string& name : library.Names()) benchmark::DoNotOptimize(library.Get(name)->Samples().data());
  }
}
BENCHMARK(BM_BuildWholeClipLibrary)->Unit(benchmark::kMillisecond);

// A full mixer (every voice busy, music on) filling one 512-frame stereo callback buffer.
void BM_MixCallback(benchmark::State& state) {
  static const ClipLibrary library;
  AudioMixer mixer;
  mixer.PlayMusic(library.Get("theme"));
  std::vector<float> out(512 * 2);
  for (auto _ : state) {
    if (mixer.ActiveEffectCount() < AudioMixer::VOICE_COUNT) mixer.PlayEffect(library.Get("explode"), 0.5f);
    mixer.MixInto(out.data(), 512, 2);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixCallback)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace inkleap
