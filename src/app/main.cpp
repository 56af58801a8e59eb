// inkleap: the game. With --headless (or --script) it runs without a window, driven by a
// scenario script when one is given; --gallery shows the developer gallery instead.

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "app/GameCommands.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "app/EditorCommands.h"
#include "app/WindowPlacement.h"
#include "app/gallery/Gallery.h"
#include "editor/EditorEntry.h"
#include "editor/LevelEditor.h"
#include "menu/GameLoader.h"
#include "platform/core/AssetDirectory.h"
#include "platform/notify/NotifyDue.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/render/ErrorMessageBox.h"
#include "platform/render/SdlWindowBackend.h"
#include "platform/runtime/Engine.h"
#include "scene/GameScene.h"
#include "ui/AppQuit.h"

namespace inkleap {
namespace {

// The mode of a level folder's name ("normal", "hardest", "challenge").
GameMode ModeOfWord(const std::string& word) {
  if (word == "hardest") return GameMode::hardest;
  if (word == "challenge") return GameMode::challenge;
  return GameMode::normal;
}

GameSceneOptions GameOptions(const Options& options) {
  GameSceneOptions game;
  if (options.levels) game.levelsFolder = *options.levels;
  game.dev = options.engine.dev;
  if (options.level) game.startLevel = LevelData{options.level->level, ModeOfWord(options.level->mode), nullptr};
  return game;
}

// A start-up failure, said once: on stderr and, for the windowed game, in a message box too,
// since a game started from the desktop has no terminal to read.
int StartupFailure(const Options& options, const std::string& message) {
  std::cerr << "inkleap: " << message << "\n";
  if (!options.engine.headless) ShowErrorMessageBox("Inkleap cannot start", message);
  return 1;
}

// Where the editor keeps the player's levels, and its grader: the simulator that ships beside the game.
EditorSettings EditorSettingsFor(const Options& options) {
  EditorSettings settings;
  settings.dataDir = ResolveDataDirectory(options.engine.dataDir);
  settings.scratchDir = ResolveCacheDirectory(options.engine.dataDir);
  // Beside the game, or in ../bin when the game itself lives in a folder of games (the
  // package's /usr/games beside /usr/bin).
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (const std::filesystem::path& simulator : {folder / "inkleap-sim", folder / ".." / "bin" / "inkleap-sim"}) {
    if (!error && std::filesystem::exists(simulator)) {
      settings.simulator = simulator.lexically_normal();
      break;
    }
  }
  return settings;
}

// The level editor over the game's scene, on the level named with --edit (none: a new level).
Result<void> BuildEditor(Engine& engine, const Options& options) {
  if (Result<void> built = BuildGameScene(engine.GetScene(), GameOptions(options)); !built) return built;
  EditorSettings settings = EditorSettingsFor(options);
  settings.quitOnClose = true;
  LevelEditor& editor = LevelEditor::Create(engine.GetScene(), settings);
  return editor.Open(*options.edit);
}

// The game's scene, with the settings panel's way into the editor.
Result<void> BuildGame(Engine& engine, const Options& options, GameSceneOptions game) {
  if (Result<void> built = BuildGameScene(engine.GetScene(), game); !built) return built;
  AddEditorEntry(engine.GetScene(), EditorSettingsFor(options));
  return {};
}

// The developer gallery, the level editor, a development start straight into a level, or the game behind its
// loading screen: the loading screen is the first picture, and the game's scene is built behind
// it. A scene that cannot be built ends the run with code 1 (`failed` says so).
Result<void> BuildScene(Engine& engine, const Options& options, bool& failed) {
  if (options.gallery) return BuildGallery(engine.GetScene());
  if (options.edit) return BuildEditor(engine, options);
  if (options.level) return BuildGame(engine, options, GameOptions(options));
  GameLoader& loader = CreateLoadingScreen(engine.GetScene());
  loader.load = [&engine, &options] {
    GameSceneOptions game = GameOptions(options);
    game.holdStartUp = true;
    return BuildGame(engine, options, game);
  };
  loader.activate = [&engine] { StartGameScene(engine.GetScene()); };
  loader.onFailure = [&engine, &options, &failed](const std::string& message) {
    StartupFailure(options, message);
    failed = true;
    engine.RequestQuit();
  };
  return {};
}

int RunHeadless(Engine& engine, const Options& options, const std::vector<ScriptCommand>* script, bool& failed) {
  if (options.gallery && !options.script) {
    Result<void> shot = ShootGallery(engine);
    if (!shot) {
      std::cerr << "inkleap: " << shot.ErrorMessage() << "\n";
      return 1;
    }
    return 0;
  }
  if (!script) {
    // Nothing to drive: run a second of frames and stop.
    for (int i = 0; i < 60 && !failed; ++i) engine.Frame(1.0 / 60.0);
    return failed ? 1 : 0;
  }
  ScriptDriver driver(engine, std::cout, std::cerr);
  // A restart is a launch again: the loading screen first.
  RegisterGameCommands(driver, [&engine, &options, &failed] { return BuildScene(engine, options, failed); });
  RegisterEditorCommands(driver);
  const int code = driver.Run(*script);
  return failed ? 1 : code;
}

// The desktop loop: a frame per display refresh (vsync), or paced to the target frame rate (60 when
// none is set), which is also what paces it when a frame had nothing to present.
int RunWindowed(Engine& engine) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (!engine.QuitRequested()) {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    engine.Frame(seconds);
    const int target = engine.GetScene().GetTime().TargetFrameRate();
    const int fps = target > 0 ? target : 60;
    const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
  }
  return 0;
}

int Main(int argc, char** argv) {
  Result<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << "inkleap: " << options.ErrorMessage() << " (inkleap --help lists the flags)\n";
    return 2;
  }
  if (options->help) {
    std::cout << UsageText();
    return 0;
  }
  if (options->version) {
    std::cout << "inkleap " << INKLEAP_VERSION << "\n";
    return 0;
  }
  // A short run of its own: no window, no sound, no scene.
  if (options->notifyDue) return RunNotifyDue(options->engine.dataDir, std::cout, std::cerr);
  // A script that cannot be read fails before anything starts.
  std::optional<std::vector<ScriptCommand>> script;
  if (options->script) {
    Result<std::vector<ScriptCommand>> loaded = LoadScript(*options->script);
    if (!loaded) {
      std::cerr << loaded.ErrorMessage() << "\n";
      return 2;
    }
    script = std::move(loaded).Value();
  }
  // The shipped files (levels, theme, icons ...): without them nothing can start.
  if (Result<std::filesystem::path> assets = CheckAssetDirectory(); !assets) {
    return StartupFailure(*options, assets.ErrorMessage());
  }
  if (options->gallery && options->engine.headless) options->engine.windowSize = GALLERY_SHOT_PIXELS;
  // The window opens where the player left it.
  const std::filesystem::path stateDir = ResolveStateDirectory(options->engine.dataDir);
  if (!options->engine.headless) {
    if (std::optional<WindowPlacement> placement = LoadWindowPlacement(stateDir)) {
      options->engine.windowSize = placement->size;
      options->engine.windowPosition = placement->position;
    }
  }
  Result<std::unique_ptr<Engine>> engine = Engine::Create(options->engine);
  if (!engine) return StartupFailure(*options, engine.ErrorMessage());
  // The game's exit confirmation quits through this.
  AppQuitCallback quit([&engine] { (*engine)->RequestQuit(); });
  (*engine)->GetScene().Services().Provide<IAppQuit>(&quit);
  bool failed = false;
  // A reload (after a cloud restore) builds the game's scene again, as at start-up: behind the
  // loading screen.
  if (!options->gallery) {
    (*engine)->SetSceneBuilder([&engine, &options, &failed](Scene&) { return BuildScene(**engine, *options, failed); });
  }
  if (Result<void> built = BuildScene(**engine, *options, failed); !built) {
    return StartupFailure(*options, built.ErrorMessage());
  }
  int code = options->engine.headless ? RunHeadless(**engine, *options, script ? &*script : nullptr, failed)
                                      : RunWindowed(**engine);
  if (failed) code = 1;
  if (const auto* window = dynamic_cast<const SdlWindowBackend*>(&(*engine)->Renderer())) {
    if (std::optional<Rect> placement = window->Placement()) {
      if (EnsureDirectory(stateDir)) SaveWindowPlacement(stateDir, {placement->Min(), placement->Size()});
    }
  }
  (*engine)->GetScene().Services().Provide<IAppQuit>(nullptr);  // `quit` goes before the engine
  return code;
}

}  // namespace
}  // namespace inkleap

int main(int argc, char** argv) { return inkleap::Main(argc, argv); }
