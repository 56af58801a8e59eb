/*
 * Tests the sound building blocks by feeding them known signals and measuring what comes out.
 * Oscillators run for one second so that cycles can be counted directly, filters are driven by a
 * sine until they settle, and the echo and reverb get a single impulse. Envelope levels are
 * compared with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/Filters.h"
#include "platform/audio/Synth.h"

namespace inkleap {
namespace {

TEST(Synth, EveryWaveHasItsPitchAndStaysInRange) {
  struct Case {
    Wave wave;
    float hz;
  };
  for (Case c : {Case{Wave::Sine, 440.0f}, Case{Wave::Triangle, 220.0f}, Case{Wave::Saw, 1000.0f},
                 Case{Wave::Square, 3000.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.wave));
    Oscillator oscillator(c.wave);
    oscillator.SetFrequency(c.hz);
    int upwardCrossings = 0;
    double sum = 0.0;
    float previous = oscillator.Next(), low = previous, high = previous;
    for (int i = 1; i < SAMPLE_RATE; ++i) {
      const float v = oscillator.Next();
      // Only rises from negative to non-negative count, which gives one per cycle however the wave
      // is shaped.
      upwardCrossings += previous < 0.0f && v >= 0.0f;
      low = std::min(low, v);
      high = std::max(high, v);
      sum += v;
      previous = v;
    }
    EXPECT_NEAR(upwardCrossings, c.hz, 2.0) << "one upward crossing per cycle over one second";
    EXPECT_GT(high, 0.9f);
    EXPECT_LT(low, -0.9f);
    // Peaks may overshoot 1 by up to 15%, so callers cannot rely on a strict -1 to 1 range.
    EXPECT_LT(high, 1.15f);
    EXPECT_GT(low, -1.15f);
    EXPECT_NEAR(sum / SAMPLE_RATE, 0.0, 0.01);
  }
  EXPECT_NEAR(SineCycle(0.25f), 1.0f, 1e-4f);
  // The argument is a phase in whole cycles and wraps: 1.75 is the same point as 0.75, the trough.
  EXPECT_NEAR(SineCycle(1.75f), -1.0f, 1e-4f);
  EXPECT_NEAR(SineCycle(-0.5f), 0.0f, 1e-3f);
  EXPECT_NEAR(MidiToHz(69), 440.0f, 1e-3f);
  // Twelve semitones above note 69 doubles the frequency.
  EXPECT_NEAR(MidiToHz(81), 880.0f, 1e-2f);
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleasesWithoutJumps) {
  const Adsr envelope{.attackSeconds = 0.1f, .decaySeconds = 0.2f, .sustainLevel = 0.5f, .releaseSeconds = 0.4f};
  struct Point {
    float t, hold, level;
  };
  // Attack and decay are linear, but release follows the square of the time left. With a hold of
  // 1, t = 1.2 is halfway through the 0.4 s release: 0.5 * 0.5² = 0.125. With a hold of 0.05,
  // release starts from 0.5, and 0.04 s later a tenth has passed: 0.5 * 0.9².
  for (Point p : {Point{-0.1f, 1.0f, 0.0f}, Point{0.0f, 1.0f, 0.0f}, Point{0.05f, 1.0f, 0.5f}, Point{0.1f, 1.0f, 1.0f},
                  Point{0.2f, 1.0f, 0.75f}, Point{0.6f, 1.0f, 0.5f}, Point{1.2f, 1.0f, 0.5f * 0.25f},
                  Point{1.4f, 1.0f, 0.0f}, Point{0.09f, 0.05f, 0.5f * 0.9f * 0.9f}}) {
    EXPECT_NEAR(envelope.LevelAt(p.t, p.hold), p.level, 1e-5f) << "t " << p.t << " hold " << p.hold;
  }
  EXPECT_NEAR(envelope.TotalSeconds(1.0f), 1.4f, 1e-6f);
  // Released during the attack, it falls from where it was.
  EXPECT_NEAR(envelope.LevelAt(0.05f, 0.05f), envelope.LevelAt(0.0499f, 1.0f), 2e-3f);
}

// Amplitude of a filter's steady answer to a sine at `hz`.
template <class Filter>
float SteadyGain(Filter filter, float hz) {
  Oscillator sine;
  sine.SetFrequency(hz);
  float peak = 0.0f;
  for (int i = 0; i < SAMPLE_RATE / 2; ++i) {
    const float y = filter.Process(sine.Next());
    // The first quarter second is skipped to let the start-up transient die out. The input has
    // amplitude 1, so the peak is the gain.
    if (i > SAMPLE_RATE / 4) peak = std::max(peak, std::fabs(y));
  }
  return peak;
}

TEST(Synth, FiltersPassAndStopTheirBands) {
  EXPECT_GT(SteadyGain(OnePoleLowPass(500.0f), 50.0f), 0.95f);
  EXPECT_LT(SteadyGain(OnePoleLowPass(500.0f), 8000.0f), 0.1f);
  EXPECT_NEAR(SteadyGain(OnePoleLowPass(1000.0f), 1000.0f), 0.707f, 0.05f) << "-3 dB at the cutoff";
  EXPECT_LT(SteadyGain(OnePoleHighPass(2000.0f), 50.0f), 0.05f);
  EXPECT_GT(SteadyGain(OnePoleHighPass(200.0f), 5000.0f), 0.95f);

  OnePoleHighPass dcBlocker(20.0f);
  float last = 1.0f;
  for (int i = 0; i < SAMPLE_RATE; ++i) last = dcBlocker.Process(0.7f);
  EXPECT_NEAR(last, 0.0f, 1e-3f) << "a constant is removed";

  StateVariableFilter band(2000.0f, 2.0f);
  // The filter is captured by reference and keeps its state between calls; the skipped quarter
  // second also covers what the previous tone left behind.
  auto bandGain = [&](float hz) {
    Oscillator sine;
    sine.SetFrequency(hz);
    float peak = 0.0f;
    for (int i = 0; i < SAMPLE_RATE / 2; ++i) {
      band.Process(sine.Next());
      if (i > SAMPLE_RATE / 4) peak = std::max(peak, std::fabs(band.BandPass()));
    }
    return peak;
  };
  EXPECT_GT(bandGain(2000.0f), 0.9f);
  EXPECT_LT(bandGain(200.0f), 0.15f) << "a decade below: -20 dB";
  EXPECT_LT(bandGain(15000.0f), 0.2f);
}

TEST(Synth, EchoRepeatsAndTheRoomDecays) {
  Echo echo(0.01f, 0.5f, 0.6f);
  // The buffer must reach index 2 * delay, which holds for sample rates below 100000.
  std::vector<float> out(2000);
  for (size_t i = 0; i < out.size(); ++i) out[i] = echo.Process(i == 0 ? 1.0f : 0.0f);
  const size_t delay = SAMPLE_RATE / 100;
  EXPECT_EQ(out[0], 1.0f);
  EXPECT_NEAR(out[delay], 0.6f, 1e-6f) << "the first repeat at the delay, at the wet level";
  EXPECT_GT(out[2 * delay], 0.1f);
  // The second repeat has to come out below half of the first one's 0.6.
  EXPECT_LT(out[2 * delay], 0.3f) << "later repeats fade";

  Reverb room(0.7f, 0.3f);
  // Splits the impulse response's energy into the first half second and the remaining two and a
  // half.
  double early = 0.0, late = 0.0;
  for (int i = 0; i < 3 * SAMPLE_RATE; ++i) {
    const float y = room.Process(i == 0 ? 1.0f : 0.0f);
    (i < SAMPLE_RATE / 2 ? early : late) += y * y;
    if (i >= 2 * SAMPLE_RATE) {
      // An assertion stops at the first loud sample instead of reporting thousands.
      ASSERT_LT(std::fabs(y), 1e-3f) << "the tail has died after 2 s";
    }
  }
  EXPECT_GT(early, 10.0 * late);
  EXPECT_GT(early, 0.01);
}

}  // namespace
}  // namespace inkleap
