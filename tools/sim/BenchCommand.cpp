// inkleap-sim bench [LEVEL ...]: how fast the game simulates. For each level, the frames per CPU
// second of its hint replay (until the win or --seconds) and the time of one level set-up, as a
// retry does it; then the medians over the levels and the slowest level.

#include <algorithm>
#include <ctime>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/Engine.h"
#include "play/GameController.h"
#include "scene/Controller.h"
#include "SimCommands.h"
#include "SimSession.h"

namespace inkleap::sim {

namespace {

// Set-ups timed per level.
constexpr int SETUP_RUNS = 9;
// Hint replays timed per level, each in a fresh session: a replay lasts a few milliseconds, so one
// alone is at the mercy of whatever else the machine does.
constexpr int REPLAY_RUNS = 5;

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

struct BenchFigures {
  double framesPerSecond = 0.0;
  int frames = 0;
  double setUpMs = 0.0;
};

// Frames and frames per CPU second of one hint replay in a fresh session; the session is kept open
// for the set-up timing.
struct Replay {
  std::unique_ptr<SimSession> session;
  int frames = 0;
  double framesPerSecond = 0.0;
};

Result<Replay> ReplayHint(const SimLevel& level, const SimArgs& args) {
  Result<std::unique_ptr<SimSession>> session = SimSession::OpenReady(level, args.seed);
  if (!session) return Error{session.ErrorMessage()};
  SimSession& sim = **session;
  const double start = CpuSeconds();
  const PlayOutcome outcome = sim.Play(sim.HintStrokes(), args.seconds, true);
  const double spent = CpuSeconds() - start;
  Replay replay;
  replay.session = std::move(*session);
  replay.frames = outcome.frames;
  replay.framesPerSecond = spent > 0 ? outcome.frames / spent : 0.0;
  return replay;
}

Result<BenchFigures> BenchLevel(const SimLevel& level, const SimArgs& args) {
  BenchFigures figures;
  std::vector<double> speeds;
  std::unique_ptr<SimSession> last;
  for (int run = 0; run < REPLAY_RUNS; ++run) {
    last.reset();  // one engine at a time: each sets the managers' instances
    Result<Replay> replay = ReplayHint(level, args);
    if (!replay) return Error{replay.ErrorMessage()};
    speeds.push_back(replay->framesPerSecond);
    figures.frames = replay->frames;
    last = std::move(replay->session);
  }
  figures.framesPerSecond = Median(speeds);

  Controller* root = Controller::Instance;
  GameController* game = GameController::Instance;
  if (!root || !game) return Error{"the scene has no level-play controller"};
  const LevelData current = game->selectedLevelData;
  std::vector<double> setUps;
  for (int run = 0; run < SETUP_RUNS; ++run) {
    const double before = CpuSeconds();
    root->PrepareGame(current);
    setUps.push_back((CpuSeconds() - before) * 1000.0);
    last->Frame();  // the previous attempt's content goes at the end of a frame, as in play
  }
  figures.setUpMs = Median(setUps);
  return figures;
}

}  // namespace

int RunBench(const SimArgs& args, std::ostream& out, std::ostream& err) {
  std::vector<double> speeds, setUps;
  std::string slowest;
  double slowestSpeed = 0.0;
  Result<int> failed = ForEachLevel(LevelsFolder(args), args.levels, out, [&](const SimLevel& level) -> Result<void> {
    Result<BenchFigures> figures = BenchLevel(level, args);
    if (!figures) return Error{figures.ErrorMessage()};
    if (speeds.empty() || figures->framesPerSecond < slowestSpeed) {
      slowest = level.name;
      slowestSpeed = figures->framesPerSecond;
    }
    speeds.push_back(figures->framesPerSecond);
    setUps.push_back(figures->setUpMs);
    out << level.name << ": " << Rounded(figures->framesPerSecond, 0) << " frames per CPU second (" << figures->frames
        << " frames), set-up " << Rounded(figures->setUpMs, 3) << " ms\n";
    return {};
  });
  if (!failed) {
    err << "inkleap-sim: " << failed.ErrorMessage() << "\n";
    return 1;
  }
  out << "median: " << Rounded(Median(speeds), 0) << " frames per CPU second\n";
  out << "median set-up: " << Rounded(Median(setUps), 3) << " ms\n";
  if (!slowest.empty()) out << "slowest: " << slowest << " at " << Rounded(slowestSpeed, 0) << " frames per CPU second\n";
  return *failed == 0 ? 0 : 1;
}

}  // namespace inkleap::sim
