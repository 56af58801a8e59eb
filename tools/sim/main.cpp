// inkleap-sim: plays, checks, pictures and times the game's levels headless, through the real game
// scene. See docs/inkleap-sim.md.

#include <cmath>
#include <iostream>
#include <string>

#include "platform/core/AssetDirectory.h"
#include "platform/core/Log.h"
#include "scene/GameScene.h"
#include "SimCommands.h"

namespace inkleap::sim {

// The default folder is worked out even when the arguments name one, since value_or evaluates its
// argument first.
std::filesystem::path LevelsFolder(const SimArgs& args) { return args.levelsFolder.value_or(DefaultLevelsFolder()); }

// Scales, rounds to a whole number and scales back: 12.3456 to 2 places goes through 1234.56 and
// 1235 to 12.35. Halves round away from zero.
double Rounded(double value, int places) {
  const double scale = std::pow(10.0, places);
  return std::round(value * scale) / scale;
}

namespace {

// Returns 2 when the arguments cannot be parsed and 1 when the asset check fails; otherwise the
// command's own result is the exit status. Help and version are answered before both steps, so
// they work without the assets, but only as the first argument.
int Main(int argc, char** argv) {
  if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << SimUsage();
    return 0;
  }
  if (argc >= 2 && std::string(argv[1]) == "--version") {
    std::cout << "inkleap-sim " << INKLEAP_VERSION << "\n";
    return 0;
  }
  Result<SimArgs> args = ParseSimArgs(argc, argv);
  if (!args) {
    std::cerr << "inkleap-sim: " << args.ErrorMessage() << " (inkleap-sim --help lists the commands and flags)\n";
    return 2;
  }
  if (Result<std::filesystem::path> assets = CheckAssetDirectory(); !assets) {
    std::cerr << "inkleap-sim: " << assets.ErrorMessage() << "\n";
    return 1;
  }
  // The game's debug log is noise next to the results unless asked for.
  if (!args->log) SetLogSink([](std::string_view) {});
  // Refers into args, which outlives the dispatch below.
  const std::string& command = args->command;
  if (command == "list") return RunList(*args, std::cout, std::cerr);
  if (command == "play") return RunPlay(*args, std::cout, std::cerr);
  if (command == "verify") return RunVerify(*args, std::cout, std::cerr);
  if (command == "sturdy") return RunSturdy(*args, std::cout, std::cerr);
  if (command == "render") return RunRender(*args, std::cout, std::cerr);
  if (command == "redraw") return RunRedraw(*args, std::cout, std::cerr);
  if (command == "fix-hinges") return RunFixHinges(*args, std::cout, std::cerr);
  if (command == "solve") return RunSolve(*args, std::cout, std::cerr);
  if (command == "grade") return RunGrade(*args, std::cout, std::cerr);
  if (command == "fix-ropes") return RunFixRopes(*args, std::cout, std::cerr);
  // Bench is the fallback, not a tested name: a command that ParseSimArgs accepts but no branch
  // above handles would run it. A new command therefore needs its own branch before this line.
  return RunBench(*args, std::cout, std::cerr);
}

}  // namespace
}  // namespace inkleap::sim

int main(int argc, char** argv) { return inkleap::sim::Main(argc, argv); }
