#pragma once
// Plays batches of stroke sets on one level, each in a fresh session (as verify does), spread over
// child processes. A trial's outcome depends only on the level, the seed and its strokes.

#include <cstdint>
#include <vector>

#include "platform/core/Result.h"
#include "SimLevels.h"
#include "SimSession.h"

namespace inkleap::sim {

// Longest a trial plays after the level opens, seconds (as verify's default).
inline constexpr double TRIAL_SECONDS = 20.0;

// Ink a won (or lost) trial used: the budget less what was left.
inline float InkUsed(const PlayOutcome& outcome) { return static_cast<float>(outcome.maxInk) - outcome.inkLeft; }

// One attempt: opens the level, draws `strokes` and plays until the win or `seconds`.
Result<PlayOutcome> PlayTrial(const SimLevel& level, uint64_t seed, const std::vector<Stroke>& strokes,
                              double seconds = TRIAL_SECONDS);

// Every stroke set of `trials`, in up to `jobs` children; outcomes in the same order.
std::vector<Result<PlayOutcome>> PlayTrials(const SimLevel& level, uint64_t seed,
                                            const std::vector<std::vector<Stroke>>& trials, int jobs,
                                            double seconds = TRIAL_SECONDS);

}  // namespace inkleap::sim
