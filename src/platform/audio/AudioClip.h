#pragma once
// An immutable piece of sound: mono 32-bit float samples at the engine's one sample rate.
// Clips are shared assets: the library builds them once and hands out shared pointers.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace inkleap {

// Samples per second of every clip and of the mixer's output.
inline constexpr int SAMPLE_RATE = 44100;

// A named run of samples; `loops` marks music whose end runs straight into its start.
struct AudioClip {
  std::string name;
  std::vector<float> samples;  // mono, nominally in [-1, 1]
  bool loops = false;          // music: the end joins the start seamlessly

  // Length in frames (one sample per frame).
  size_t Frames() const { return samples.size(); }
  // Length in seconds.
  double DurationSeconds() const { return static_cast<double>(samples.size()) / SAMPLE_RATE; }
};

// How clips are shared: immutable once made.
using ClipPtr = std::shared_ptr<const AudioClip>;

// Wraps finished samples into a shared clip.
ClipPtr MakeClip(std::string name, std::vector<float> samples, bool loops = false);

}  // namespace inkleap
