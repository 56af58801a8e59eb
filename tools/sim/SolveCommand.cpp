// inkleap-sim solve LEVEL... [--out FILE] [--seconds S] [--trials N] [--seed N] [--from-hint]:
// searches each level for its cheapest win (Solver.h) and prints one JSON line per level; with
// --out, writes the strokes of that win as a strokes file (play --strokes and render read it).

#include <fstream>
#include <ostream>

#include "ForkPool.h"
#include "ParallelLevels.h"
#include "SimCommands.h"
#include "SolveJson.h"

namespace inkleap::sim {

namespace {

// Generous: the trial budget ends a search first, so a run repeats; the clock only stops a runaway.
constexpr double DEFAULT_SOLVE_SECONDS = 600.0;
constexpr int DEFAULT_SOLVE_TRIALS = 600;

double Round3(double value) { return Rounded(value, 3); }

}  // namespace

nlohmann::ordered_json SolveJson(const std::string& level, const SolveResult& result) {
  nlohmann::ordered_json line;
  line["level"] = level;
  line["won"] = result.found;
  line["ink"] = result.found ? Round3(result.ink) : 0.0;
  line["inkLeft"] = result.found ? Round3(result.maxInk - result.ink) : 0.0;
  line["maxInk"] = result.maxInk;
  line["keeps"] = result.found && result.maxInk > 0 ? Round3(1.0 - result.ink / result.maxInk) : 0.0;
  line["medals"] = result.medals;
  line["shapes"] = result.shapes;
  line["trials"] = result.trials;
  line["firstWin"] = result.firstWin;
  line["explored"] = result.explored;
  line["exploreWins"] = result.explorationWins;
  line["seconds"] = Rounded(result.wallSeconds, 1);
  line["stoppedByClock"] = result.stoppedByClock;
  line["strokes"] = StrokesJson(result.strokes);
  return line;
}

SolveOptions SolveOptionsOf(const SimArgs& args, int jobs) {
  SolveOptions options;
  options.seed = args.seed;
  options.trials = args.trials > 0 ? args.trials : DEFAULT_SOLVE_TRIALS;
  options.seconds = args.secondsGiven ? args.seconds : DEFAULT_SOLVE_SECONDS;
  options.jobs = jobs;
  options.fromHint = args.fromHint;
  return options;
}

int RunSolve(const SimArgs& args, std::ostream& out, std::ostream& err) {
  const int jobs = args.jobs > 0 ? args.jobs : DefaultJobs();
  Result<std::vector<LevelAnswer>> answers =
      ForLevelsInParallel(LevelsFolder(args), args.levels, jobs, [&](const SimLevel& level, int inner) -> Result<std::string> {
        Result<SolveResult> result = Solve(level, SolveOptionsOf(args, inner));
        if (!result) return Error{result.ErrorMessage()};
        return SolveJson(level.name, *result).dump();
      });
  if (!answers) {
    err << "inkleap-sim: " << answers.ErrorMessage() << "\n";
    return 1;
  }
  int failed = 0;
  for (const LevelAnswer& answer : *answers) {
    if (!answer.text) {
      ++failed;
      out << answer.name << " FAILED: " << answer.text.ErrorMessage() << "\n";
      continue;
    }
    out << answer.text.Value() << "\n";
    if (args.out) {
      const nlohmann::json line = nlohmann::json::parse(answer.text.Value());
      std::ofstream file(*args.out);
      file << line["strokes"].dump() << "\n";
      if (!file) {
        err << "inkleap-sim: cannot write " << args.out->string() << "\n";
        return 1;
      }
    }
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace inkleap::sim
