/*
 * Turns elapsed time into eased values: time becomes a fraction of the duration, a curve bends
 * that fraction, and the result interpolates between the two end points. The routine advances its
 * own copy of the tween once per frame on the chosen clock.
 */
#include "platform/ui/Tween.h"

#include <cmath>

#include "platform/core/Time.h"

namespace inkleap {

namespace {

// Overshoot of the back curves; 1.70158 gives the classic 10 % overshoot.
constexpr float BACK_OVERSHOOT = 1.70158f;
// Rings of the elastic curve: its period as a fraction of the duration.
constexpr float ELASTIC_PERIOD = 0.3f;

}  // namespace

float Ease(Easing easing, float t) {
  t = Clamp01(t);
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::QuadIn:
      return t * t;
    case Easing::QuadOut:
      return t * (2.0f - t);
    case Easing::QuadInOut:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Easing::CubicIn:
      return t * t * t;
    case Easing::CubicOut: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Easing::CubicInOut: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 1.0f - t;
      return 1.0f - 4.0f * u * u * u;
    }
    case Easing::BackIn:
      // The bracket is negative until t = 1.70158 / 2.70158, about 0.63, so the curve first dips
      // below 0.
      return t * t * ((BACK_OVERSHOOT + 1.0f) * t - BACK_OVERSHOOT);
    case Easing::BackOut: {
      const float u = t - 1.0f;
      return 1.0f + u * u * ((BACK_OVERSHOOT + 1.0f) * u + BACK_OVERSHOOT);
    }
    case Easing::ElasticOut: {
      // At t = 1 the formula below gives about 1.0005, so the ends are returned exactly.
      if (t <= 0.0f || t >= 1.0f) return t;
      // A quarter-period shift starts the sine at -1, which cancels the + 1 at t = 0.
      const float s = ELASTIC_PERIOD / 4.0f;
      return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * PI) / ELASTIC_PERIOD) + 1.0f;
    }
  }
  return t;
}

float Tween::Advance(float seconds) {
  // Negative steps count as 0, and elapsed time stops exactly at the duration, which is what
  // Done() tests.
  elapsedSeconds = std::min(durationSeconds, elapsedSeconds + std::max(0.0f, seconds));
  return Value();
}

// A zero duration counts as finished, which also avoids dividing by zero.
float Tween::Progress() const { return durationSeconds > 0.0f ? Clamp01(elapsedSeconds / durationSeconds) : 1.0f; }

float Tween::Value() const { return Lerp(from, to, Ease(easing, Progress())); }

float FrameSeconds(const Time& time, TimeMode mode) {
  return mode == TimeMode::Unscaled ? time.UnscaledDeltaTime() : time.DeltaTime();
}

// `time` stays a reference across the waits, so the clock must outlive the routine.
Routine RunTween(const Time& time, Tween tween, std::function<void(float)> apply, TimeMode mode) {
  apply(tween.Value());
  while (!tween.Done()) {
    co_await NextFrame();
    apply(tween.Advance(FrameSeconds(time, mode)));
  }
}

}  // namespace inkleap
