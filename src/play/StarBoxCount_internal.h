#pragma once
// The wait between a star box's pop and the moment it counts, shared by the two goal modes that
// pop star boxes.

#include <functional>

#include "platform/core/Routine.h"

namespace inkleap {

class Time;

// Seconds a pop waits before it counts.
inline constexpr float STAR_BOX_COUNT_SECONDS = 1.7f;

// Counts down STAR_BOX_COUNT_SECONDS of frame time, then calls `counted`; ends without calling it
// as soon as `cleaning` is found set (the attempt was cleaned).
Routine CountStarBox(const Time& time, const bool& cleaning, std::function<void()> counted);

}  // namespace inkleap
