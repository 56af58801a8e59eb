// inkleap-sim play LEVEL [--strokes FILE | --hint] [--seconds S]: one attempt, one JSON line.

#include <ostream>

#include <nlohmann/json.hpp>

#include "SimCommands.h"
#include "SimSession.h"
#include "StrokesFile.h"

namespace inkleap::sim {

// Reads the strokes before it opens the catalogue, so a bad strokes file fails before a level is
// loaded, then plays them in one seeded session. Failures go to err with exit code 1, while an
// attempt that ran returns 0 whether or not it won.
int RunPlay(const SimArgs& args, std::ostream& out, std::ostream& err) {
  auto fail = [&err](const std::string& message) {
    err << "inkleap-sim: " << message << "\n";
    return 1;
  };
  std::vector<Stroke> strokes;
  if (args.strokes) {
    Result<std::vector<Stroke>> read = ReadStrokesFile(*args.strokes);
    if (!read) return fail(read.ErrorMessage());
    strokes = std::move(read).Value();
  }
  const std::filesystem::path folder = LevelsFolder(args);
  Result<LevelCatalogue> catalogue = OpenCatalogue(folder);
  if (!catalogue) return fail(catalogue.ErrorMessage());
  // front() relies on CheckCommand, which lets play through only with exactly one level.
  Result<SimLevel> level = ResolveLevel(*catalogue, folder, args.levels.front());
  if (!level) return fail(level.ErrorMessage());
  Result<std::unique_ptr<SimSession>> session = SimSession::OpenReady(*level, args.seed);
  if (!session) return fail(level->name + ": " + session.ErrorMessage());
  // The hint strokes come from the opened session, so they cannot be set earlier with the file's.
  if (args.hint) strokes = (*session)->HintStrokes();
  const PlayOutcome outcome = (*session)->Play(strokes, args.seconds, true);

  // ordered_json prints the keys in the order they are assigned here.
  nlohmann::ordered_json line;
  line["level"] = level->name;
  line["won"] = outcome.won;
  line["medals"] = outcome.medals;
  line["inkLeft"] = Rounded(outcome.inkLeft, 3);
  line["maxInk"] = outcome.maxInk;
  line["time"] = Rounded(outcome.seconds, 3);
  line["strokes"] = outcome.strokes;
  out << line.dump() << "\n";
  return 0;
}

}  // namespace inkleap::sim
