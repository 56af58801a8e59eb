#pragma once
// How forgiving a level is: its hint lines replayed eight more times, all of them moved or turned
// a little as a player's hand would (0.08 units to each side, up and down, 5 degrees each way
// about each line's centre, and two mixes), counting the replays that still win.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "SimLevels.h"

namespace inkleap::sim {

struct SturdyCount {
  int wins = 0;
  int of = 0;
  std::vector<std::string> fails;  // the nudges that lost, by name ("turned +5°")
};

// Plays the eight nudged replays of `level`'s hint lines, in up to `jobs` processes.
Result<SturdyCount> CountSturdy(const SimLevel& level, uint64_t seed, double seconds, int jobs);

}  // namespace inkleap::sim
