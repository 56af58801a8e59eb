// inkleap-sim grade LEVEL... [--json] [--seconds S] [--trials N] [--tries N] [--seed N]: each
// level's difficulty and fairness in figures and its gates (Grade.h). Levels are graded side by
// side; the answer is a table per chapter, a row per level and the chapter's medians below it,
// or with --json one JSON object per level (the editor and tools read that; docs/inkleap-sim.md
// gives its fields).

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "ForkPool.h"
#include "Grade.h"
#include "ParallelLevels.h"
#include "SimCommands.h"
#include "SolveJson.h"

namespace inkleap::sim {

namespace {

// Levels whose idea is that one touch (a tap on a crate, a button): one name a line in the levels
// folder's one-touch.txt; '#' starts a comment.
std::set<std::string> OneTouchLevels(const std::filesystem::path& levelsFolder) {
  std::set<std::string> names;
  std::ifstream in(levelsFolder / "one-touch.txt");
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string name;
    if (words >> name) names.insert(name);
  }
  return names;
}

// "normal 1-28", "hardest 1-6", "challenge", or the path of a loose file.
std::string ChapterOf(const std::string& level) {
  const size_t slash = level.find('/');
  if (slash == std::string::npos || level.find('.') != std::string::npos) return "loose files";
  const std::string mode = level.substr(0, slash);
  const int number = std::atoi(level.c_str() + slash + 1);
  const int size = mode == "normal" ? 28 : mode == "hardest" ? 6 : 14;
  const int first = (number - 1) / size * size + 1;
  return mode + " " + std::to_string(first) + "-" + std::to_string(first + size - 1);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Fixed(double value, int places) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(places) << value;
  return text.str();
}

std::string Row(const GradeResult& r) {
  std::string failed;
  for (const auto& [name, holds] : Gates(r)) {
    if (!holds) failed += (failed.empty() ? "" : ", ") + name;
  }
  // A search the clock cut short is marked: its figures may not repeat.
  const std::string effort = (r.solver.explorationWins > 0 ? std::to_string(r.solver.firstWin) : "-") +
                             (r.solver.stoppedByClock ? " (cut)" : "");
  std::ostringstream row;
  row << "| " << r.level << (r.tutorial ? " (t)" : r.oneTouch ? " (1)" : "") << " | " << r.wins << "/" << r.tries
      << " " << Fixed(100 * r.LuckRate(), 1) << "% | " << r.threeMedalWins << " | "
      << (r.SingleTouchWins() ? "yes" : "no") << " | " << Fixed(r.hintInk, 2) << " | "
      << (r.solver.found ? Fixed(r.solver.ink, 2) + " " + r.solver.shapes : "none") << " | "
      << Fixed(100 * r.SolverKeeps(), 0) << "% of " << r.maxInk << " | " << r.sturdy.wins << "/" << r.sturdy.of
      << " | " << effort << " | " << Fixed(r.seconds, 1) << " s | "
      << (failed.empty() ? "pass" : "FAIL: " + failed) << " |";
  return row.str();
}

void PrintChapter(const std::string& chapter, const std::vector<GradeResult>& results, std::ostream& out) {
  out << "\n" << chapter << "\n\n"
      << "| level | unthinking wins | 3-medal | tap/line wins | hint ink | solver ink | solver keeps | sturdy | "
         "effort | time | gates |\n"
      << "|---|---|---|---|---|---|---|---|---|---|---|\n";
  std::vector<double> luck, hint, solver, seconds;
  std::map<int, int> sturdy;
  int passed = 0;
  for (const GradeResult& r : results) {
    out << Row(r) << "\n";
    if (!r.tutorial) luck.push_back(r.LuckRate());
    hint.push_back(r.hintInk);
    if (r.solver.found) solver.push_back(r.solver.ink);
    seconds.push_back(r.seconds);
    ++sturdy[r.sturdy.wins];
    passed += Passes(r);
  }
  out << "\n" << passed << "/" << results.size() << " pass; median unthinking win rate (outside tutorials) "
      << Fixed(100 * Median(luck), 1) << "%; median hint ink " << Fixed(Median(hint), 2) << ", median solver ink "
      << Fixed(Median(solver), 2) << "; sturdy";
  for (auto it = sturdy.rbegin(); it != sturdy.rend(); ++it) out << " " << it->first << "/8 ×" << it->second;
  out << "; median " << Fixed(Median(seconds), 1) << " s a level\n";
}

}  // namespace

int RunGrade(const SimArgs& args, std::ostream& out, std::ostream& err) {
  const int jobs = args.jobs > 0 ? args.jobs : DefaultJobs();
  const std::filesystem::path folder = LevelsFolder(args);
  const std::set<std::string> oneTouch = OneTouchLevels(folder);
  Result<std::vector<LevelAnswer>> answers =
      ForLevelsInParallel(folder, args.levels, jobs, [&](const SimLevel& level, int inner) -> Result<std::string> {
        GradeOptions options;
        options.seed = args.seed;
        options.tries = args.tries > 0 ? args.tries : DEFAULT_TRIES;
        options.solve = SolveOptionsOf(args, inner);
        options.jobs = inner;
        options.oneTouch = oneTouch.contains(level.name);
        Result<GradeResult> result = GradeLevel(level, options);
        if (!result) return Error{result.ErrorMessage()};
        return GradeJson(*result).dump();
      });
  if (!answers) {
    err << "inkleap-sim: " << answers.ErrorMessage() << "\n";
    return 1;
  }
  int failed = 0;
  std::vector<std::pair<std::string, std::vector<GradeResult>>> chapters;
  for (const LevelAnswer& answer : *answers) {
    if (!answer.text) {
      ++failed;
      (args.json ? out : err) << answer.name << " FAILED: " << answer.text.ErrorMessage() << "\n";
      continue;
    }
    const nlohmann::json json = nlohmann::json::parse(answer.text.Value());
    if (args.json) {
      out << answer.text.Value() << "\n";
    }
    GradeResult result = GradeFromJson(json);
    failed += !Passes(result);
    const std::string chapter = ChapterOf(result.level);
    if (chapters.empty() || chapters.back().first != chapter) chapters.push_back({chapter, {}});
    chapters.back().second.push_back(std::move(result));
  }
  if (!args.json) {
    for (const auto& [chapter, results] : chapters) PrintChapter(chapter, results, out);
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace inkleap::sim
