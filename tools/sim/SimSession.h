#pragma once
// One simulated attempt at a level: a headless engine in a scratch data directory running the
// real game scene, entered into the level at start (as the app root does without a menu). The
// level is ready once it takes strokes; a tutorial message in the way is closed with its "Close"
// button, as a player would.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Result.h"
#include "scene/LevelOnScreen.h"
#include "ScratchFolder.h"
#include "SimLevels.h"
#include "StrokeFeeder.h"

namespace inkleap {
class Engine;
}

namespace inkleap::sim {

// How one run ended.
struct PlayOutcome {
  bool won = false;
  int medals = 0;
  float inkLeft = 0.0f;
  int maxInk = 0;
  double seconds = 0.0;  // from the level taking strokes to the win (or the end of the run)
  int strokes = 0;
  int frames = 0;        // frames simulated in that time
};

class SimSession {
 public:
  // Longest wait for a level to take strokes, seconds.
  static constexpr double READY_LIMIT_SECONDS = 10.0;
  // How long a message box is read before its button is pressed, seconds (and the wait before
  // pressing it again when it is still up).
  static constexpr double MESSAGE_READ_SECONDS = 0.5;
  static constexpr double FRAME_SECONDS = 1.0 / 60.0;

  // Builds the engine and the game scene in the level, on a screen of `pixels` (the window's
  // size by default); fails with the reason.
  static Result<std::unique_ptr<SimSession>> Open(const SimLevel& level, uint64_t seed,
                                                  std::optional<Vec2> pixels = std::nullopt);
  // Open, then WaitUntilReady: where every command's run of a level starts, so solve's trials,
  // play, render and verify play the same frames from the same start.
  static Result<std::unique_ptr<SimSession>> OpenReady(const SimLevel& level, uint64_t seed,
                                                       std::optional<Vec2> pixels = std::nullopt);
  ~SimSession();

  // Runs frames until the level takes strokes (closing a message box in the way).
  Result<void> WaitUntilReady();
  // One frame, with the feeder's input for it.
  void Frame();
  // Draws `strokes` and runs until the win (if `stopAtWin`) or `seconds` after the level was ready.
  PlayOutcome Play(const std::vector<Stroke>& strokes, double seconds, bool stopAtWin);

  // The level map reports the win.
  bool Won() const;
  // Seconds since the level was ready.
  double Elapsed() const { return framesSinceReady_ * FRAME_SECONDS; }
  Engine& GetEngine() { return *engine_; }
  StrokeFeeder& Feeder() { return feeder_; }
  // The level's hint lines, world points.
  std::vector<Stroke> HintStrokes() const;

 private:
  SimSession(ScratchFolder data, std::unique_ptr<Engine> engine);

  ScratchFolder data_;  // outlives the engine that writes into it
  std::unique_ptr<Engine> engine_;
  StrokeFeeder feeder_;
  int framesSinceReady_ = 0;
};

}  // namespace inkleap::sim
