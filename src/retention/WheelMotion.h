#pragma once
// The spin wheel's motion: a spin-up to full speed, a random time at full speed, a slow-down whose
// length depends on a random rate, and a last creep to a stop. The motion is defined in steps of
// a 60th of a second (its speeds are degrees per step) and runs on time: however long the frames,
// the same steps are taken in the same order and the angle shown is interpolated between the last
// two, so a spin lands on the same prize at 30, 60 or 144 frames per second.

#include <cstdint>

namespace inkleap {

class WheelMotion {
 public:
  // Length of one step, seconds.
  static constexpr double STEP_SECONDS = 1.0 / 60.0;
  // Full speed, degrees per step; what the spin-up adds, first step and growth per step.
  static constexpr float TOP_SPEED = 32.0f;
  static constexpr float SPIN_UP_GROWTH = 0.05f;
  // The slow-down's parameter at its start; below this speed the last creep begins.
  static constexpr float SLOW_DOWN_START = 1.1f;
  static constexpr float CREEP_SPEED = 0.9f;
  // Degrees of one segment, and the fraction of it during which the pointer is flicked by a peg.
  static constexpr float SEGMENT_DEGREES = 45.0f;
  static constexpr float PEG_FRACTION = 0.2f;
  // How far the pointer flicks back, degrees.
  static constexpr float POINTER_FLICK = 30.0f;

  // Starts a spin from `angle` degrees: `fullSpeedSeconds` at full speed, then a slow-down whose
  // parameter grows by `rate` per second.
  void Start(float angle, float fullSpeedSeconds, float rate);
  // Advances by `seconds` of frame time; returns how many segments the wheel entered meanwhile.
  int Advance(double seconds);

  bool Spinning() const { return spinning_; }
  // The wheel's angle as shown, degrees (growing without bound while it turns).
  float Angle() const;
  // The pointer's rotation as shown, degrees: 0 at rest, down to -POINTER_FLICK while a peg holds it.
  float PointerAngle() const { return PointerAt(Angle()); }
  // Steps taken since the start.
  int64_t Steps() const { return steps_; }

  // The pointer's rotation for a wheel at `angle` degrees.
  static float PointerAt(float angle);
  // `degrees` brought into [0, 360).
  static float Normalised(float degrees);
  // The segment under the pointer's tip, of `count`, for a wheel at `angle` with the pointer
  // turned by `pointerAngle`. `lever` is the pointer's length from its pivot to its tip over the
  // tip's distance from the wheel's centre: a peg that holds the pointer back pushes the tip that
  // much of its swing over the wheel, onto the segment before while the tip is still ahead of the
  // peg. With the pointer at rest, the segment the normalised angle is in.
  static int SegmentUnderPointer(float angle, float pointerAngle, int count, float lever);

 private:
  enum class Phase { SpinUp, FullSpeed, SlowDown, Creep };
  // One step of a 60th of a second.
  void Step();

  Phase phase_ = Phase::SpinUp;
  bool spinning_ = false;
  float angle_ = 0.0f;
  float previousAngle_ = 0.0f;
  float velocity_ = 0.0f;
  float startVel_ = 0.0f;
  float fullSpeedLeft_ = 0.0f;
  float rate_ = 1.0f;
  float x_ = SLOW_DOWN_START;
  double pending_ = 0.0;
  int64_t steps_ = 0;
};

}  // namespace inkleap
