/*
 * Plays one level in a headless engine, from building the scene to reporting how the attempt
 * ended. Open makes the data folder, the engine and the scene in that order; WaitUntilReady then
 * steps the engine until the level takes strokes and zeroes the frame count. From there Play
 * queues strokes in the feeder and repeats Frame, which moves input, engine and count on together.
 * That count is the session's clock: run limits and elapsed time come from it, not from real time.
 */
#include "SimSession.h"

#include "platform/runtime/Engine.h"
#include "platform/ui/UiDriver.h"
#include "scene/GameScene.h"

namespace inkleap::sim {

SimSession::SimSession(ScratchFolder data, std::unique_ptr<Engine> engine)
    : data_(std::move(data)), engine_(std::move(engine)) {}

// The engine goes first, while the folder it writes into still exists. The body has to be here
// because the header only forward-declares Engine, and deleting one needs the full type.
SimSession::~SimSession() { engine_.reset(); }

Result<std::unique_ptr<SimSession>> SimSession::Open(const SimLevel& level, uint64_t seed,
                                                     std::optional<Vec2> pixels) {
  Result<ScratchFolder> data = ScratchFolder::Make("inkleap-sim");
  if (!data) return Error{data.ErrorMessage()};
  EngineConfig config;
  config.headless = true;
  config.dataDir = data->Path();
  config.seed = seed;
  if (pixels) config.windowSize = *pixels;
  Result<std::unique_ptr<Engine>> engine = Engine::Create(config);
  if (!engine) return Error{engine.ErrorMessage()};
  // The constructor is private, so make_unique could not call it. With the session already holding
  // both, a failed scene build below releases the engine and the folder through the destructor.
  std::unique_ptr<SimSession> session(new SimSession(std::move(data).Value(), std::move(engine).Value()));
  GameSceneOptions options;
  options.levelsFolder = level.levelsFolder;
  options.startLevel = LevelData{level.level, level.mode, nullptr};
  // Only the level is played: the menu and its grids would only slow every session down.
  options.mainMenu = false;
  if (Result<void> built = BuildGameScene(session->engine_->GetScene(), options); !built) {
    return Error{built.ErrorMessage()};
  }
  return session;
}

Result<std::unique_ptr<SimSession>> SimSession::OpenReady(const SimLevel& level, uint64_t seed,
                                                          std::optional<Vec2> pixels) {
  Result<std::unique_ptr<SimSession>> session = Open(level, seed, pixels);
  if (!session) return Error{session.ErrorMessage()};
  if (Result<void> ready = (*session)->WaitUntilReady(); !ready) return Error{ready.ErrorMessage()};
  return session;
}

void SimSession::Frame() {
  feeder_.Step(*engine_);
  engine_->Frame(FRAME_SECONDS);
  ++framesSinceReady_;
}

Result<void> SimSession::WaitUntilReady() {
  const int limit = static_cast<int>(READY_LIMIT_SECONDS / FRAME_SECONDS);
  // Comes to 30 frames, so the press falls on the 31st frame in a row with the box up; the limit
  // above is 600 frames.
  const int readFrames = static_cast<int>(MESSAGE_READ_SECONDS / FRAME_SECONDS);
  Scene& scene = engine_->GetScene();
  int shownFrames = 0;  // frames the message box has been up since the last press of its button
  for (int frame = 0; frame < limit; ++frame) {
    if (LevelTakesStrokes(scene)) {
      framesSinceReady_ = 0;
      return {};
    }
    shownFrames = MessageBoxShown() ? shownFrames + 1 : 0;
    // Like a player, read the box, press its button once and give it time to close.
    if (shownFrames > readFrames && engine_->Scripted().Empty()) {
      if (std::optional<UiTapTarget> close = FindTapTarget(scene, "Close"); close && close->reachable) {
        engine_->Scripted().Tap(close->screenPosition);
        shownFrames = 0;
      }
    }
    // Steps the engine directly, not through Frame(), so strokes already in the feeder wait there
    // until the level is ready.
    engine_->Frame(FRAME_SECONDS);
  }
  if (!CurrentLevelReport()) return Error{"the level did not open"};
  return Error{MessageBoxShown() ? "a message box stayed over the level" : "the level never took strokes"};
}

bool SimSession::Won() const {
  const std::optional<LevelReport> report = CurrentLevelReport();
  return report && report->won;
}

std::vector<Stroke> SimSession::HintStrokes() const { return CurrentHintLines(); }

PlayOutcome SimSession::Play(const std::vector<Stroke>& strokes, double seconds, bool stopAtWin) {
  feeder_.Add(strokes);
  const int start = framesSinceReady_;
  // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and gives 20, where plain
  // truncation would give 19.
  const int limit = start + static_cast<int>(seconds / FRAME_SECONDS + 0.5);
  while (framesSinceReady_ < limit && !(stopAtWin && Won())) Frame();
  PlayOutcome outcome;
  // Counts this call's frames only, while the seconds below run from the level being ready; the
  // two cover the same span when no frame ran in between.
  outcome.frames = framesSinceReady_ - start;
  outcome.seconds = Elapsed();
  if (const std::optional<LevelReport> report = CurrentLevelReport()) {
    outcome.won = report->won;
    outcome.medals = report->medals;
    outcome.inkLeft = report->ink;
    outcome.maxInk = report->maxInk;
    outcome.strokes = report->strokes;
  }
  return outcome;
}

}  // namespace inkleap::sim
