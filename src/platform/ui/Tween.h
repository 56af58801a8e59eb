#pragma once
// Easing curves and a small tween: a value moving from one number to another over a duration along
// a curve. Animators use them for their clips; game code uses them from routines for one-off moves.
//
//   co_await RunTween(GetTime(), Tween{0, 1, 0.3f, Easing::BackOut}, [&](float v) { SetScale(v); });

#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace inkleap {

class Time;

// The shape of a tween's progress over its normalized time.
enum class Easing {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  BackIn,      // pulls back a little before leaving
  BackOut,     // overshoots its end by about 10 % and settles
  ElasticOut,  // overshoots and rings down to its end
};

// The eased progress at normalized time t (clamped to 0..1); 0 at 0 and 1 at 1 for every curve.
float Ease(Easing easing, float t);

// A value running from `from` to `to` over `durationSeconds`; advanced by the caller's clock.
struct Tween {
  float from = 0.0f;
  float to = 1.0f;
  float durationSeconds = 0.3f;
  Easing easing = Easing::QuadOut;
  float elapsedSeconds = 0.0f;

  // Moves the tween on by `seconds` and returns its new value.
  float Advance(float seconds);
  // The value now.
  float Value() const;
  // Fraction of the duration gone, 0..1.
  float Progress() const;
  bool Done() const { return elapsedSeconds >= durationSeconds; }
};

// Which clock a timed UI effect follows: scaled frame time (stops at time scale 0) or unscaled.
enum class TimeMode { Scaled, Unscaled };

// The frame's seconds on that clock.
float FrameSeconds(const Time& time, TimeMode mode);

// A routine that runs `tween` frame by frame, calling `apply` with each value (the end value last).
// The first value is applied at once, before the first wait.
Routine RunTween(const Time& time, Tween tween, std::function<void(float)> apply, TimeMode mode = TimeMode::Scaled);

}  // namespace inkleap
