#pragma once
// The synthesizer's processors: one-pole low and high pass, a resonant state-variable filter,
// a feedback echo and a small room reverb. Each processes one sample at a time at SAMPLE_RATE.

#include <cstddef>
#include <vector>

namespace inkleap {

// First-order low pass (6 dB per octave): softens and darkens.
class OnePoleLowPass {
 public:
  explicit OnePoleLowPass(float cutoffHz = 1000.0f) { SetCutoff(cutoffHz); }

  // Moves the -3 dB point; cheap enough to call every few samples of a sweep.
  void SetCutoff(float cutoffHz);
  // Filters one sample.
  float Process(float x) { return state_ += coefficient_ * (x - state_); }

 private:
  float coefficient_ = 1.0f;
  float state_ = 0.0f;
};

// First-order high pass: removes rumble and DC, thins a sound out.
class OnePoleHighPass {
 public:
  explicit OnePoleHighPass(float cutoffHz = 20.0f) { SetCutoff(cutoffHz); }

  // Moves the -3 dB point.
  void SetCutoff(float cutoffHz);
  // Filters one sample.
  float Process(float x) {
    output_ = coefficient_ * (output_ + x - previousInput_);
    previousInput_ = x;
    return output_;
  }

 private:
  float coefficient_ = 1.0f;
  float previousInput_ = 0.0f;
  float output_ = 0.0f;
};

// Resonant two-pole filter (topology-preserving state variable form): stable while its cutoff sweeps,
// which makes whooshes and wind.
class StateVariableFilter {
 public:
  StateVariableFilter(float cutoffHz = 1000.0f, float resonanceQ = 0.707f) { Set(cutoffHz, resonanceQ); }

  // Sets the centre (or corner) frequency and the resonance (0.5 = soft, 5 = ringing).
  void Set(float cutoffHz, float resonanceQ);
  // Filters one sample; the three outputs are read after it.
  void Process(float x);
  float LowPass() const { return low_; }
  float BandPass() const { return band_; }
  float HighPass() const { return high_; }

 private:
  float g_ = 0.0f, k_ = 1.4f, a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
  float low_ = 0.0f, band_ = 0.0f, high_ = 0.0f;
};

// A feedback delay: each repeat `feedback` times the last, darkened a little.
class Echo {
 public:
  // `feedback` in [0, 1); `wetMix` scales the echoes against the dry input.
  Echo(float delaySeconds, float feedback, float wetMix);

  // Input plus its echoes.
  float Process(float x);

 private:
  std::vector<float> line_;
  size_t position_ = 0;
  float feedback_;
  float wetMix_;
  OnePoleLowPass tone_{5000.0f};
};

// A small Schroeder room (parallel damped combs into series all-passes): a soft tail for chimes and music.
class Reverb {
 public:
  // `decay` in [0, 0.95]: longer tails when higher; `damping` in [0, 0.5]: darker tails when higher.
  explicit Reverb(float decay = 0.75f, float damping = 0.4f);

  // The reverberated (wet only) signal for one input sample.
  float Process(float x) {
    float y = 0.0f;
    Process(&x, &y, 1);
    return y;
  }
  // The wet signal of `count` input samples into `wet` (which may not overlap `in`).
  void Process(const float* in, float* wet, size_t count);
  // Adds `wetMix` times the wet signal to `samples` in place.
  void MixInto(float* samples, size_t count, float wetMix);

 private:
  struct Comb {
    std::vector<float> line;
    size_t position = 0;
    float previous = 0.0f;  // the echo read one sample earlier, for the damping
  };
  struct AllPass {
    std::vector<float> line;
    size_t position = 0;
  };
  Comb combs_[4];
  AllPass allPasses_[2];
  float decay_;
  float damping_;
};

}  // namespace inkleap
