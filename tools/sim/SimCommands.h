#pragma once
// The simulator's commands, one file each. Each returns the process exit code: 0 done, 1 a level
// failed (verify) or could not be run, 2 a usage error.

#include <filesystem>
#include <functional>
#include <string_view>
#include <iosfwd>

#include "platform/core/Result.h"
#include "SimArgs.h"
#include "SimLevels.h"

namespace inkleap {
struct LevelContent;
}

namespace inkleap::sim {

// Every catalogue level and its file.
int RunList(const SimArgs& args, std::ostream& out, std::ostream& err);
// One attempt at a level; one JSON line.
int RunPlay(const SimArgs& args, std::ostream& out, std::ostream& err);
// Each level's hint replay must win it.
int RunVerify(const SimArgs& args, std::ostream& out, std::ostream& err);
// How many slightly moved or turned replays of each level's hint lines still win it.
int RunSturdy(const SimArgs& args, std::ostream& out, std::ostream& err);
// A picture of a level some seconds after it opens.
int RunRender(const SimArgs& args, std::ostream& out, std::ostream& err);
// Every frame of each level's hint replay drawn region by region must equal its full redraw.
int RunRedraw(const SimArgs& args, std::ostream& out, std::ostream& err);
// Simulated frames per CPU second and set-up times.
int RunBench(const SimArgs& args, std::ostream& out, std::ostream& err);
// Searches levels for their cheapest win; one JSON line each.
int RunSolve(const SimArgs& args, std::ostream& out, std::ostream& err);
// A level's difficulty and fairness in figures, gate by gate.
int RunGrade(const SimArgs& args, std::ostream& out, std::ostream& err);
// Resets the stale connected anchors of a level file's hinges.
int RunFixHinges(const SimArgs& args, std::ostream& out, std::ostream& err);
// Gives a level file's ropes their standard end pins.
int RunFixRopes(const SimArgs& args, std::ostream& out, std::ostream& err);
// Loads the one level of `args`, applies `fix` (which returns how many hinges it changed) and
// rewrites the file when something changed; prints one line saying how many, as `what`.
int RewriteLevel(const SimArgs& args, std::ostream& out, std::ostream& err,
                 const std::function<int(LevelContent&)>& fix, std::string_view what);

// Runs a check on each level of `args`: `check` returns what follows "NAME passed: " or the
// failure; then "N passed, M failed". The exit code: 0 all passed, 1 otherwise.
int CheckEachLevel(const SimArgs& args, std::ostream& out, std::ostream& err,
                   const std::function<Result<std::string>(const SimLevel& level)>& check);

// The levels folder the commands read: --levels, else the shipped one.
std::filesystem::path LevelsFolder(const SimArgs& args);
// A number rounded to `places` decimals, for printing.
double Rounded(double value, int places);

}  // namespace inkleap::sim
