#pragma once
// Frame time of a scene: scaled and unscaled deltas and totals, the time scale, the fixed step,
// and the real time since start. The frame loop writes it; components read it.

#include <cstdint>

namespace inkleap {

class Time {
 public:
  // Physics step, in seconds.
  static constexpr float FIXED_DELTA_TIME = 0.02f;
  // Longest frame the simulation accepts, in seconds: a stall catches up at most this much
  // (a few fixed steps) instead of spiralling.
  static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;
  // Frame length of a headless run, in seconds.
  static constexpr double HEADLESS_FRAME_SECONDS = 1.0 / 60.0;

  // Scaled seconds of this frame; the fixed step inside fixed updates.
  float DeltaTime() const { return inFixedStep_ ? FIXED_DELTA_TIME : deltaTime_; }
  // Seconds of this frame before scaling (clamped to MAXIMUM_DELTA_TIME).
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Scaled seconds since start (at the start of this frame's update).
  double TimeSinceStart() const { return time_; }
  // Unscaled seconds since start.
  double UnscaledTimeSinceStart() const { return unscaledTime_; }
  // Real seconds since start, unclamped (the wall clock, or virtual frames when headless).
  double RealtimeSinceStartup() const { return realtime_; }
  // Scaled seconds simulated by fixed steps.
  double FixedTime() const { return fixedTime_; }
  // The current frame's number: 0 before the first frame (set-up), 1 during the first.
  int64_t FrameCount() const { return frameCount_; }
  bool InFixedStep() const { return inFixedStep_; }

  // 1 is normal speed; 0 freezes physics, scaled time and scaled waits.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // Frames per second the loop aims for; 0 or less means as fast as the display allows.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  friend class Scene;

  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double realtime_ = 0.0;
  double fixedTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  float timeScale_ = 1.0f;
  int targetFrameRate_ = 60;
};

}  // namespace inkleap
