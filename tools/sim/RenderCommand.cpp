// inkleap-sim render LEVEL --out FILE.png [--at S] [--strokes FILE | --hint]: a picture of the
// level S seconds after it opened, with the file's strokes or its hint lines drawn when asked.
// The engine draws offscreen only for the picture; every frame before it runs without drawing.

#include <ostream>

#include "platform/runtime/Engine.h"
#include "SimCommands.h"
#include "SimSession.h"
#include "StrokesFile.h"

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
  Result<std::unique_ptr<SimSession>> session = SimSession::OpenReady(*level, args.seed);
  if (!session) return fail(level->name + ": " + session.ErrorMessage());
  SimSession& sim = **session;
  std::vector<Stroke> strokes;
  if (args.strokes) {
    Result<std::vector<Stroke>> read = ReadStrokesFile(*args.strokes);
    if (!read) return fail(read.ErrorMessage());
    strokes = std::move(read).Value();
  }
  if (args.hint) strokes = sim.HintStrokes();
  sim.Play(strokes, args.at, false);
  if (Result<void> shot = sim.GetEngine().Screenshot(*args.out); !shot) return fail(shot.ErrorMessage());
  out << args.out->string() << "\n";
  return 0;
}

}  // namespace inkleap::sim
