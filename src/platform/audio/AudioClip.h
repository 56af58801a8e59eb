#pragma once
// An immutable piece of sound: mono 16-bit samples at the engine's one sample rate (synthesized in
// floats, kept in half the memory). Clips are shared assets: the library builds them once and hands
// out shared pointers.
//
// A clip may be made later than it is handed out (music, whose synthesis is the slow part of
// start-up and most of the clips' memory): its samples come from a recipe, run on first use or by
// a worker once the mixer is about to play it. Reading the samples on the game thread makes them
// if needed; the audio thread only takes them once made and plays silence before.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace inkleap {

// How clips are shared (below): immutable once made.

// Samples per second of every clip and of the mixer's output.
inline constexpr int SAMPLE_RATE = 44100;

// A named run of samples; `loops` marks music whose end runs straight into its start.
struct AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

// Makes clips on a thread of its own when asked (the clip library's worker).
class ClipMaker {
 public:
  virtual ~ClipMaker() = default;
  // Queues `clip` to be made; returns at once.
  virtual void MakeSoon(ClipPtr clip) = 0;
};

struct AudioClip {
  // Makes a finished clip whose samples a clip made later takes.
  using Recipe = std::function<ClipPtr()>;
  // A sample's value as a float: full scale, 32767, is 1.
  static constexpr float SAMPLE_SCALE = 1.0f / 32767.0f;

  std::string name;
  bool loops = false;  // music: the end joins the start seamlessly

  AudioClip() = default;
  // Samples nominally in [-1, 1] (clamped there), stored as 16-bit.
  AudioClip(std::string clipName, const std::vector<float>& made, bool loop);
  // A clip whose samples `recipe` makes when first needed (it must make some), or ahead of that
  // by `maker` once it is about to play.
  AudioClip(std::string clipName, Recipe recipe, bool loop, std::weak_ptr<ClipMaker> maker = {});

  // The samples, mono, full scale 32767; made first when they are not yet (blocking).
  std::span<const int16_t> Samples() const;
  // Sample `i` as a float, as the mixer reads it.
  float SampleAt(size_t i) const { return static_cast<float>(Samples()[i]) * SAMPLE_SCALE; }
  // The samples when made, else null; never waits (the audio thread).
  const std::vector<int16_t>* SamplesIfMade() const;
  // Makes the samples now unless they are made (a worker's call).
  void Make() const;
  // Has the samples of `clip` made ahead of its use by its maker, if it has one and they are not
  // made yet; never waits. Without a maker they are made when first read.
  static void MakeSoon(const ClipPtr& clip);
  // True when the clip has no samples; a clip still to be made has some.
  bool Empty() const;

  // Length in frames (one sample per frame).
  size_t Frames() const { return Samples().size(); }
  // Length in seconds.
  double DurationSeconds() const { return static_cast<double>(Frames()) / SAMPLE_RATE; }

 private:
  mutable std::vector<int16_t> samples_;
  mutable Recipe recipe_;
  std::weak_ptr<ClipMaker> maker_;
  mutable std::once_flag making_;
  mutable std::atomic<bool> made_{true};
};

// Wraps finished samples into a shared clip.
ClipPtr MakeClip(std::string name, std::vector<float> samples, bool loops = false);
// A shared clip made from `recipe` when first needed, or by `maker` when about to play.
ClipPtr MakeLaterClip(std::string name, AudioClip::Recipe recipe, bool loops, std::weak_ptr<ClipMaker> maker = {});

}  // namespace inkleap
