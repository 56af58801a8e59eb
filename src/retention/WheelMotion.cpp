/*
 * Turns uneven frame time into fixed steps and an angle to draw. Start resets the whole state,
 * Advance collects time and runs Step for each full 60th of a second, and Step moves through the
 * four phases in order until it clears spinning_. Angle blends the last two step angles by the
 * time left over, and the static functions work only on the angles they are given.
 */
#include "retention/WheelMotion.h"

#include <algorithm>
#include <cmath>

namespace inkleap {

void WheelMotion::Start(float angle, float fullSpeedSeconds, float rate) {
  phase_ = Phase::SpinUp;
  spinning_ = true;
  angle_ = previousAngle_ = angle;
  velocity_ = 0.0f;
  startVel_ = 0.0f;
  fullSpeedLeft_ = fullSpeedSeconds;
  rate_ = rate;
  x_ = SLOW_DOWN_START;
  pending_ = 0.0;
  steps_ = 0;
}

void WheelMotion::Step() {
  constexpr float DT = static_cast<float>(STEP_SECONDS);
  previousAngle_ = angle_;
  ++steps_;
  switch (phase_) {
    case Phase::SpinUp:
      // The first step adds nothing, then the speed runs 0.05, 0.15, 0.30 as the gain itself
      // grows; the cap of 32 is reached on step 37.
      velocity_ = std::min(TOP_SPEED, velocity_ + startVel_);
      startVel_ += SPIN_UP_GROWTH;
      angle_ += velocity_;
      if (velocity_ >= TOP_SPEED) {
        velocity_ = TOP_SPEED;
        phase_ = Phase::FullSpeed;
      }
      return;
    case Phase::FullSpeed:
      // The step that finds the time used up still turns at full speed; the slow-down formula
      // applies from the next one.
      if (fullSpeedLeft_ > 0.0f) {
        fullSpeedLeft_ -= DT;
      } else {
        phase_ = Phase::SlowDown;
      }
      angle_ += velocity_;
      return;
    case Phase::SlowDown:
      // 30 at the start (x = 1.1), falling toward 0 as x grows.
      velocity_ = (2.0f * x_ + 1.0f) / (x_ - 1.0f) - 2.0f;
      angle_ += velocity_;
      x_ += DT * rate_;
      // The formula equals 3 / (x - 1), so the creep starts once x passes about 4.33: some 3.2
      // seconds at rate 1. A rate of 0 would hold the speed at 30 and the spin would not end.
      if (velocity_ < CREEP_SPEED) phase_ = Phase::Creep;
      return;
    case Phase::Creep:
      // Loses a 60th per step, so the creep lasts at most about 54 steps.
      velocity_ -= DT;
      if (velocity_ < 0.0f) {
        velocity_ = 0.0f;
        spinning_ = false;
        previousAngle_ = angle_;
        return;
      }
      angle_ += velocity_;
      return;
  }
}

int WheelMotion::Advance(double seconds) {
  if (!spinning_) return 0;
  // Segments are counted on the shown angle: from 40 to 95 degrees is block 0 to 2, so 2 entered.
  const int before = static_cast<int>(std::floor(Angle() / SEGMENT_DEGREES));
  pending_ += std::max(0.0, seconds);
  while (spinning_ && pending_ >= STEP_SECONDS) {
    pending_ -= STEP_SECONDS;
    Step();
  }
  if (!spinning_) pending_ = 0.0;
  const int after = static_cast<int>(std::floor(Angle() / SEGMENT_DEGREES));
  return std::max(0, after - before);
}

float WheelMotion::Angle() const {
  if (!spinning_) return angle_;
  const float t = static_cast<float>(pending_ / STEP_SECONDS);
  return previousAngle_ + (angle_ - previousAngle_) * t;
}

float WheelMotion::PointerAt(float angle) {
  const float block = angle / SEGMENT_DEGREES;
  // Only the first 9 degrees of a segment move the pointer, with the full -30 at 4.5; past that
  // the clamp leaves it at about 0.
  const float into = std::clamp(block - std::floor(block), 0.0f, PEG_FRACTION);
  return -POINTER_FLICK * std::sin(3.14159265f * into / PEG_FRACTION);
}

float WheelMotion::Normalised(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -30 becomes 330. A tiny negative can round up to exactly 360, which
  // the next line turns into 0.
  if (a < 0.0f) a += 360.0f;
  return a >= 360.0f ? 0.0f : a;
}

int WheelMotion::SegmentUnderPointer(float angle, float pointerAngle, int count, float lever) {
  if (count <= 0) return 0;
  // How far along the rim, in degrees of the wheel, the tip stands ahead of the top.
  constexpr float DEGREES = 180.0f / 3.14159265f;
  const float tilt = Normalised(pointerAngle) > 180.0f ? Normalised(pointerAngle) - 360.0f : Normalised(pointerAngle);
  // With lever 0.5 and the pointer at -30, the tip is about 14.5 degrees ahead: a wheel at 50
  // reads as 35.5, segment 0 instead of 1. The clamp keeps asin within its domain for long levers.
  const float ahead = std::asin(std::clamp(lever * std::sin(-tilt / DEGREES), -1.0f, 1.0f)) * DEGREES;
  const int index = static_cast<int>(Normalised(angle - ahead) / SEGMENT_DEGREES);
  return std::clamp(index, 0, count - 1);
}

}  // namespace inkleap
