#pragma once
// inkleap-sim grade's figures for one level and the gates every shipped level passes:
//   hint     its hint lines win with 3 medals;
//   luck     outside tutorials, unthinking strokes win at most 1 time in 10;
//   medals   outside tutorials and one-touch levels, no unthinking stroke earns 3 medals;
//   touch    outside tutorials and one-touch levels, no single tap or straight line wins
//            (one drawn without thinking, or one the search tries);
//   shortcut the cheapest win the search finds keeps at most 85 % of maxInk (outside tutorials
//            and one-touch levels, whose answer is the smallest dash there is);
//   sturdy   at least 5 of the 8 nudged hint replays still win.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Result.h"
#include "SimLevels.h"
#include "Solver.h"
#include "Sturdy.h"

namespace inkleap::sim {

inline constexpr double LUCK_GATE = 0.10;      // highest unthinking win rate
inline constexpr double SHORTCUT_GATE = 0.85;  // highest share of maxInk the cheapest win keeps
inline constexpr int STURDY_GATE = 5;          // fewest sturdy replays of 8
inline constexpr int DEFAULT_TRIES = 240;      // unthinking strokes, a third of each kind

struct GradeOptions {
  uint64_t seed = 1;
  int tries = DEFAULT_TRIES;
  SolveOptions solve;
  int jobs = 1;
  bool oneTouch = false;  // the level's idea is that one touch: the touch gate is waived
};

struct GradeResult {
  std::string level;
  bool tutorial = false;
  bool oneTouch = false;
  // The hint lines' replay.
  bool hintWon = false;
  int hintMedals = 0;
  float hintInk = 0;
  int maxInk = 0;
  // Unthinking strokes: wins by kind (taps, lines, scribbles), of `tries`.
  int tries = 0;
  int wins = 0;
  int tapWins = 0, lineWins = 0, scribbleWins = 0;
  int threeMedalWins = 0;
  SolveResult solver;  // with the hint among its starting points
  SturdyCount sturdy;
  double seconds = 0;  // wall clock for the whole grade of the level

  double LuckRate() const { return tries > 0 ? static_cast<double>(wins) / tries : 0.0; }
  // Share of maxInk the search's cheapest win keeps (0 when it found none).
  double SolverKeeps() const { return solver.found && maxInk > 0 ? 1.0 - solver.ink / maxInk : 0.0; }
  bool SingleTouchWins() const { return tapWins + lineWins + solver.singleTouchWins > 0; }
};

// The gates by name, in the order above, and whether each holds.
std::vector<std::pair<std::string, bool>> Gates(const GradeResult& result);
bool Passes(const GradeResult& result);

// Grades one level.
Result<GradeResult> GradeLevel(const SimLevel& level, const GradeOptions& options);

// The result as grade --json prints it, and back (for the trip from a child process).
nlohmann::ordered_json GradeJson(const GradeResult& result);
GradeResult GradeFromJson(const nlohmann::json& json);

}  // namespace inkleap::sim
