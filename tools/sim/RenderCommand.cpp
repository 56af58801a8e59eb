// inkleap-sim render LEVEL --out FILE.png [--at S] [--hint]: a picture of the level S seconds
// after it opened, with its hint lines drawn as strokes when asked. The engine draws offscreen
// only for the picture; every frame before it runs without drawing.

#include <ostream>

#include "platform/runtime/Engine.h"
#include "SimCommands.h"
#include "SimSession.h"

namespace inkleap::sim {

int RunRender(const SimArgs& args, std::ostream& out, std::ostream& err) {
  auto fail = [&err](const std::string& message) {
    err << "inkleap-sim: " << message << "\n";
    return 1;
  };
  const std::filesystem::path folder = LevelsFolder(args);
  Result<LevelCatalogue> catalogue = OpenCatalogue(folder);
  if (!catalogue) return fail(catalogue.ErrorMessage());
  Result<SimLevel> level = ResolveLevel(*catalogue, folder, args.levels.front());
  if (!level) return fail(level.ErrorMessage());
  Result<std::unique_ptr<SimSession>> session = SimSession::Open(*level, args.seed);
  if (!session) return fail(level->name + ": " + session.ErrorMessage());
  SimSession& sim = **session;
  if (Result<void> ready = sim.WaitUntilReady(); !ready) return fail(level->name + ": " + ready.ErrorMessage());
  const std::vector<Stroke> strokes = args.hint ? sim.HintStrokes() : std::vector<Stroke>{};
  sim.Play(strokes, args.at, false);
  if (Result<void> shot = sim.GetEngine().Screenshot(*args.out); !shot) return fail(shot.ErrorMessage());
  out << args.out->string() << "\n";
  return 0;
}

}  // namespace inkleap::sim
