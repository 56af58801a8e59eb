#pragma once
// solve's answer as JSON: the line it prints and the strokes file it writes.

#include <nlohmann/json.hpp>

#include "SimArgs.h"
#include "Solver.h"
#include "StrokesFile.h"

namespace inkleap::sim {

// {"level","won","ink","inkLeft","maxInk","keeps","medals","shapes","trials","firstWin",
//  "explored","exploreWins","seconds","stoppedByClock","strokes"}.
nlohmann::ordered_json SolveJson(const std::string& level, const SolveResult& result);

// The search's options from the command line (its defaults where a flag is absent).
SolveOptions SolveOptionsOf(const SimArgs& args, int jobs);

}  // namespace inkleap::sim
