/*
 * Measures how hard and how fair a level is by playing it: first its hint lines, then a batch of
 * seeded unthinking strokes, then a solver search started from the hint, and last the nudged hint
 * replays. The figures gather in one GradeResult, and the gates are worked out from it afresh
 * whenever they are asked for. The first step that fails ends the grade with its error. A result
 * can be turned into JSON and read back; values derived from other figures, such as the gates, are
 * written but not read.
 */
#include "Grade.h"

#include <chrono>

#include "SearchRandom.h"
#include "SimCommands.h"
#include "SolveJson.h"
#include "Trials.h"
#include "Unthinking.h"

namespace inkleap::sim {

namespace {

double Round3(double value) { return Rounded(value, 3); }

}  // namespace

std::vector<std::pair<std::string, bool>> Gates(const GradeResult& r) {
  const bool waived = r.tutorial;
  return {
      {"hint", r.hintWon && r.hintMedals == 3},
      {"luck", waived || r.LuckRate() <= LUCK_GATE},
      // The one touch a one-touch level asks for is its 3-medal answer, however it is drawn.
      {"medals", waived || r.oneTouch || r.threeMedalWins == 0},
      {"touch", waived || r.oneTouch || !r.SingleTouchWins()},
      // A level whose answer is one touch is solved by the smallest dash there is.
      {"shortcut", waived || r.oneTouch || r.SolverKeeps() <= SHORTCUT_GATE},
      {"sturdy", r.sturdy.wins >= STURDY_GATE},
  };
}

bool Passes(const GradeResult& result) {
  for (const auto& [name, holds] : Gates(result)) {
    if (!holds) return false;
  }
  return true;
}

Result<GradeResult> GradeLevel(const SimLevel& level, const GradeOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  GradeResult result;
  result.level = level.name;
  result.tutorial = level.file->isTutorial;
  result.oneTouch = options.oneTouch;
  result.maxInk = level.file->maxInk;

  std::vector<Stroke> hint;
  for (const HintLineDef& line : level.file->content.hints) hint.push_back(line.points);
  Result<PlayOutcome> replay = PlayTrial(level, options.seed, hint);
  if (!replay) return Error{replay.ErrorMessage()};
  result.hintWon = replay->won;
  result.hintMedals = replay->medals;
  result.hintInk = InkUsed(*replay);

  const std::vector<AreaBox> areas = AreasOf(*level.file);
  if (areas.empty()) return Error{"the level has no draw area"};
  // One generator draws all the strokes before any is played, so a seed gives the same strokes
  // whatever the number of jobs.
  SearchRandom random(options.seed);
  std::vector<std::vector<Stroke>> tries;
  for (int i = 0; i < options.tries; ++i) {
    tries.push_back({UnthinkingStroke(UNTHINKING_KINDS[i % 3], areas, random)});
  }
  const std::vector<Result<PlayOutcome>> outcomes = PlayTrials(level, options.seed, tries, options.jobs);
  for (size_t i = 0; i < outcomes.size(); ++i) {
    // One trial that could not be played ends the grade, so the win rate is never taken over fewer
    // tries than were asked for.
    if (!outcomes[i]) return Error{outcomes[i].ErrorMessage()};
    ++result.tries;
    if (!outcomes[i]->won) continue;
    ++result.wins;
    if (outcomes[i]->medals == 3) ++result.threeMedalWins;
    // Relies on outcomes keeping the order of tries: i % 3 must pick the same kind here as when
    // the stroke was drawn, so try 7 is of kind 1 in both loops.
    const Unthinking kind = UNTHINKING_KINDS[i % 3];
    ++(kind == Unthinking::Tap ? result.tapWins : kind == Unthinking::Line ? result.lineWins : result.scribbleWins);
  }

  SolveOptions solve = options.solve;
  // These two settings replace whatever the caller put in options.solve; the seed and limits in
  // there are left as given.
  solve.fromHint = true;
  solve.jobs = options.jobs;
  Result<SolveResult> solved = Solve(level, solve);
  if (!solved) return Error{solved.ErrorMessage()};
  result.solver = std::move(solved).Value();

  Result<SturdyCount> sturdy = CountSturdy(level, options.seed, TRIAL_SECONDS, options.jobs);
  if (!sturdy) return Error{sturdy.ErrorMessage()};
  result.sturdy = std::move(sturdy).Value();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

// The rate is rounded for reading, but the counts beside it are exact: 25 wins of 240 show as
// 0.104, while gates worked out after the trip back use 25 / 240.
nlohmann::ordered_json GradeJson(const GradeResult& r) {
  nlohmann::ordered_json json;
  json["level"] = r.level;
  json["tutorial"] = r.tutorial;
  json["oneTouch"] = r.oneTouch;
  json["hint"] = {{"won", r.hintWon}, {"medals", r.hintMedals}, {"ink", Round3(r.hintInk)}, {"maxInk", r.maxInk}};
  json["unthinking"] = {{"tries", r.tries},           {"wins", r.wins},         {"rate", Round3(r.LuckRate())},
                        {"taps", r.tapWins},          {"lines", r.lineWins},    {"scribbles", r.scribbleWins},
                        {"threeMedalWins", r.threeMedalWins}};
  json["singleTouchWins"] = r.SingleTouchWins();
  nlohmann::ordered_json solver = SolveJson(r.level, r.solver);
  solver.erase("level");
  // GradeFromJson requires this key in the solver object, since the touch gate counts the search's
  // single-touch wins too.
  solver["singleTouchWins"] = r.solver.singleTouchWins;
  json["solver"] = solver;
  json["sturdy"] = {{"wins", r.sturdy.wins}, {"of", r.sturdy.of}, {"fails", r.sturdy.fails}};
  nlohmann::ordered_json gates;
  for (const auto& [name, holds] : Gates(r)) gates[name] = holds;
  json["gates"] = gates;
  json["pass"] = Passes(r);
  json["seconds"] = Rounded(r.seconds, 1);
  return json;
}

// at throws when a key is missing, so each key read here must be written by GradeJson, or by
// SolveJson for the solver part.
GradeResult GradeFromJson(const nlohmann::json& json) {
  GradeResult r;
  r.level = json.at("level");
  r.tutorial = json.at("tutorial");
  r.oneTouch = json.at("oneTouch");
  const nlohmann::json& hint = json.at("hint");
  r.hintWon = hint.at("won");
  r.hintMedals = hint.at("medals");
  r.hintInk = hint.at("ink");
  r.maxInk = hint.at("maxInk");
  const nlohmann::json& luck = json.at("unthinking");
  r.tries = luck.at("tries");
  r.wins = luck.at("wins");
  r.tapWins = luck.at("taps");
  r.lineWins = luck.at("lines");
  r.scribbleWins = luck.at("scribbles");
  r.threeMedalWins = luck.at("threeMedalWins");
  const nlohmann::json& solver = json.at("solver");
  r.solver.found = solver.at("won");
  r.solver.ink = solver.at("ink");
  r.solver.maxInk = solver.at("maxInk");
  r.solver.medals = solver.at("medals");
  r.solver.shapes = solver.at("shapes");
  r.solver.trials = solver.at("trials");
  r.solver.firstWin = solver.at("firstWin");
  r.solver.explored = solver.at("explored");
  r.solver.explorationWins = solver.at("exploreWins");
  r.solver.singleTouchWins = solver.at("singleTouchWins");
  r.solver.stoppedByClock = solver.at("stoppedByClock");
  r.solver.wallSeconds = solver.at("seconds");
  const nlohmann::json& sturdy = json.at("sturdy");
  r.sturdy.wins = sturdy.at("wins");
  r.sturdy.of = sturdy.at("of");
  r.sturdy.fails = sturdy.at("fails").get<std::vector<std::string>>();
  r.seconds = json.at("seconds");
  return r;
}

}  // namespace inkleap::sim
