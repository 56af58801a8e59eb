#pragma once
// inkleap-sim solve's search: what a thoughtful player tries, then polished toward least ink.
//
// First it explores: single strokes of every shape (dot, line or ramp, arc, cup) in every draw
// area, and pairs of dots, lines and arcs over every pair of areas, each placed at random. Then it
// refines the cheapest distinct wins with a cross-entropy search over their numbers: each round
// draws a population around the current mean, keeps the cheapest wins and moves the mean and the
// spread to them. Everything random is drawn here from the seed and trials are played in batches,
// so the same seed and budget give the same answer however many processes play the batches.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "SimLevels.h"
#include "StrokeShapes.h"

namespace inkleap::sim {

struct SolveOptions {
  uint64_t seed = 1;
  int trials = 600;         // most trials played (the search's budget)
  double seconds = 600.0;   // wall-clock bound; the search stops at the first batch past it
  int jobs = 1;             // processes playing a batch
  bool fromHint = false;    // also refine the level's hint lines (grade's check for shortcuts)
};

struct SolveResult {
  bool found = false;
  std::vector<Stroke> strokes;  // the cheapest win, world points
  std::string shapes;           // "line", "dot+arc", "path+path", …
  float ink = 0;                // ink it used
  int medals = 0;
  int maxInk = 0;
  int trials = 0;               // trials played
  int firstWin = 0;             // trials played until the first win (0: none found)
  int explored = 0;             // of those, exploring trials
  int explorationWins = 0;      // exploring trials that won
  int singleTouchWins = 0;      // of those, a single dot or a single straight line
  bool stoppedByClock = false;  // the wall-clock bound cut the budget short
  double wallSeconds = 0;
};

// Searches `level` for its cheapest win.
Result<SolveResult> Solve(const SimLevel& level, const SolveOptions& options);

}  // namespace inkleap::sim
