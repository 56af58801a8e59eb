// inkleap-sim verify [LEVEL ...]: replays each level's hint lines as a player would draw them and
// checks that they win it; a line per level, then "N passed, M failed". Exit 1 on a failure.

#include <sstream>
#include <ostream>

#include "SimCommands.h"
#include "SimSession.h"

namespace inkleap::sim {

namespace {

// Plays one level with its hints; the reason when it is not won.
Result<PlayOutcome> VerifyLevel(const SimLevel& level, const SimArgs& args) {
  Result<std::unique_ptr<SimSession>> session = SimSession::OpenReady(level, args.seed);
  if (!session) return Error{session.ErrorMessage()};
  const std::vector<Stroke> hints = (*session)->HintStrokes();
  if (hints.empty()) return Error{"the level has no hint lines"};
  const PlayOutcome outcome = (*session)->Play(hints, args.seconds, true);
  if (!outcome.won) {
    std::ostringstream why;
    why << "not won " << Rounded(args.seconds, 2) << " s after it opened (" << outcome.strokes << " strokes, ink "
        << Rounded(outcome.inkLeft, 2) << "/" << outcome.maxInk << " left)";
    return Error{why.str()};
  }
  return outcome;
}

}  // namespace

int RunVerify(const SimArgs& args, std::ostream& out, std::ostream& err) {
  return CheckEachLevel(args, out, err, [&](const SimLevel& level) -> Result<std::string> {
    Result<PlayOutcome> outcome = VerifyLevel(level, args);
    if (!outcome) return Error{outcome.ErrorMessage()};
    std::ostringstream line;
    line << outcome->medals << " medals, ink " << Rounded(outcome->inkLeft, 2) << "/" << outcome->maxInk
         << " left, won after " << Rounded(outcome->seconds, 2) << " s";
    return line.str();
  });
}

int CheckEachLevel(const SimArgs& args, std::ostream& out, std::ostream& err,
                   const std::function<Result<std::string>(const SimLevel& level)>& check) {
  int passed = 0;
  Result<int> failed = ForEachLevel(LevelsFolder(args), args.levels, out, [&](const SimLevel& level) -> Result<void> {
    Result<std::string> line = check(level);
    if (!line) return Error{line.ErrorMessage()};
    ++passed;
    out << level.name << " passed: " << *line << "\n";
    return {};
  });
  if (!failed) {
    err << "inkleap-sim: " << failed.ErrorMessage() << "\n";
    return 1;
  }
  out << passed << " passed, " << *failed << " failed\n";
  return *failed == 0 ? 0 : 1;
}

}  // namespace inkleap::sim
