// inkleap-sim redraw [LEVEL ...] [--seconds S]: plays each level's hint lines and draws every
// frame as the window does, redrawing only what changed since the frame before, then compares
// the picture with a full redraw of the same frame, pixel for pixel. A line per level, then
// "N passed, M failed"; exit 1 on a difference.

#include <ostream>
#include <sstream>

#include "platform/render/OffscreenBackend.h"
#include "platform/runtime/Engine.h"
#include "SimCommands.h"
#include "SimSession.h"

namespace inkleap::sim {

namespace {

struct RedrawOutcome {
  int frames = 0;
  double redrawnShare = 0.0;  // of all the pixels of all the frames
};

// The screen the frames are drawn on: the window's shape at half its size, a quarter of the
// pixels to draw twice (the comparison is about which pixels get redrawn, not how many).
constexpr Vec2 SCREEN{270, 480};

Result<RedrawOutcome> RedrawLevel(const SimLevel& level, const SimArgs& args) {
  Result<std::unique_ptr<SimSession>> session = SimSession::Open(level, args.seed, SCREEN);
  if (!session) return Error{session.ErrorMessage()};
  SimSession& sim = **session;
  auto* offscreen = dynamic_cast<OffscreenBackend*>(&sim.GetEngine().Renderer());
  if (offscreen == nullptr) return Error{"the engine draws into no image"};
  if (Result<void> ready = sim.WaitUntilReady(); !ready) return Error{ready.ErrorMessage()};
  offscreen->DrawOnlyChanges(true);
  sim.Feeder().Add(sim.HintStrokes());
  const int frames = static_cast<int>(args.seconds / SimSession::FRAME_SECONDS + 0.5);
  const Vec2 size = offscreen->TargetSize();
  const double pixels = static_cast<double>(size.x) * static_cast<double>(size.y);
  RedrawOutcome outcome;
  double redrawn = 0.0;
  for (int frame = 0; frame < frames; ++frame) {
    sim.Frame();
    sim.GetEngine().DrawFrame();
    const OffscreenBackend::RedrawCheck check = offscreen->CheckAgainstFullRedraw();
    if (!check.same) {
      std::ostringstream why;
      why << "frame " << frame + 1 << " differs from its full redraw at pixel (" << check.x << ", " << check.y << ")";
      return Error{why.str()};
    }
    redrawn += static_cast<double>(check.redrawnPixels);
    ++outcome.frames;
  }
  outcome.redrawnShare = outcome.frames > 0 ? redrawn / (pixels * outcome.frames) : 0.0;
  return outcome;
}

}  // namespace

int RunRedraw(const SimArgs& args, std::ostream& out, std::ostream& err) {
  return CheckEachLevel(args, out, err, [&](const SimLevel& level) -> Result<std::string> {
    Result<RedrawOutcome> outcome = RedrawLevel(level, args);
    if (!outcome) return Error{outcome.ErrorMessage()};
    std::ostringstream line;
    line << outcome->frames << " frames as redrawn in full, " << Rounded(outcome->redrawnShare * 100.0, 1)
         << " % of the pixels redrawn";
    return line.str();
  });
}

}  // namespace inkleap::sim
