#pragma once
// Drives Poll() the way the frame loop does, timing every call.

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace inkleap::testing {

// The longest a Poll() may take, in seconds: generous, so a busy machine does not fail it, and
// still far below the timeouts a Poll() that waited on the network would show.
constexpr double LONGEST_POLL_SECONDS = 0.1;

struct PollLoopResult {
  bool finished = false;
  // Longest single Poll() call, in seconds.
  double longestPollSeconds = 0.0;
  // Time until `finished` turned true (or the limit), in seconds.
  double elapsedSeconds = 0.0;
};

// Calls `poll` about every 4 ms until `finished()` or `limitSeconds` have passed.
inline PollLoopResult PollUntil(const std::function<void()>& poll, const std::function<bool()>& finished,
                                double limitSeconds = 5.0) {
  using Clock = std::chrono::steady_clock;
  PollLoopResult result;
  const Clock::time_point start = Clock::now();
  while (!(result.finished = finished())) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (elapsed > limitSeconds) break;
    const Clock::time_point before = Clock::now();
    poll();
    result.longestPollSeconds =
        std::max(result.longestPollSeconds, std::chrono::duration<double>(Clock::now() - before).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  result.elapsedSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  return result;
}

}  // namespace inkleap::testing
