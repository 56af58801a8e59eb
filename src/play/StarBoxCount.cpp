/*
 * Runs as a routine that takes each frame's time off a timer. With 0.5 s frames, 1.7 falls to -0.3
 * after four frames.
 */
#include "play/StarBoxCount_internal.h"

#include "platform/core/Time.h"

namespace inkleap {

Routine CountStarBox(const Time& time, const bool& cleaning, std::function<void()> counted) {
  float timer = STAR_BOX_COUNT_SECONDS;
  while (timer > 0.0f) {
    if (cleaning) co_return;
    timer -= time.DeltaTime();
    co_await NextFrame();
  }
  // The loop tests the flag only before a wait, so a clean during the last wait is caught here.
  if (cleaning) co_return;
  counted();
}

}  // namespace inkleap
