// inkleap: the game. With --headless (or --script) it runs without a window, driven by a
// scenario script when one is given; --gallery shows the developer gallery instead.

#include <chrono>
#include <iostream>
#include <thread>

#include "app/GameCommands.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "app/gallery/Gallery.h"
#include "platform/notify/NotifyDue.h"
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

// The game, or the developer gallery.
Result<void> BuildScene(Engine& engine, const Options& options) {
  if (options.gallery) return BuildGallery(engine.GetScene());
  GameSceneOptions game;
  if (options.levels) game.levelsFolder = *options.levels;
  game.dev = options.engine.dev;
  if (options.level) game.startLevel = LevelData{options.level->level, ModeOfWord(options.level->mode), nullptr};
  return BuildGameScene(engine.GetScene(), game);
}

int RunHeadless(Engine& engine, const Options& options) {
  if (options.gallery && !options.script) {
    Result<void> shot = ShootGallery(engine);
    if (!shot) {
      std::cerr << "inkleap: " << shot.ErrorMessage() << "\n";
      return 1;
    }
    return 0;
  }
  if (!options.script) {
    // Nothing to drive: run a second of frames and stop.
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60.0);
    return 0;
  }
  Result<std::vector<ScriptCommand>> script = LoadScript(*options.script);
  if (!script) {
    std::cerr << script.ErrorMessage() << "\n";
    return 2;
  }
  ScriptDriver driver(engine, std::cout, std::cerr);
  RegisterGameCommands(driver, [&engine, &options] { return BuildScene(engine, options); });
  return driver.Run(*script);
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
    std::cerr << "inkleap: " << options.ErrorMessage() << "\n" << UsageText();
    return 2;
  }
  if (options->help) {
    std::cout << UsageText();
    return 0;
  }
  // A short run of its own: no window, no sound, no scene.
  if (options->notifyDue) return RunNotifyDue(options->engine.dataDir, std::cout, std::cerr);
  if (options->gallery && options->engine.headless) options->engine.windowSize = GALLERY_SHOT_PIXELS;
  Result<std::unique_ptr<Engine>> engine = Engine::Create(options->engine);
  if (!engine) {
    std::cerr << "inkleap: " << engine.ErrorMessage() << "\n";
    return 1;
  }
  // The game's exit confirmation quits through this.
  AppQuitCallback quit([&engine] { (*engine)->RequestQuit(); });
  (*engine)->GetScene().Services().Provide<IAppQuit>(&quit);
  // A reload (after a cloud restore) builds the game's scene again, as at start-up.
  if (!options->gallery) {
    (*engine)->SetSceneBuilder([&engine, &options](Scene&) { return BuildScene(**engine, *options); });
  }
  if (Result<void> built = BuildScene(**engine, *options); !built) {
    std::cerr << "inkleap: " << built.ErrorMessage() << "\n";
    return 1;
  }
  const int code = options->engine.headless ? RunHeadless(**engine, *options) : RunWindowed(**engine);
  (*engine)->GetScene().Services().Provide<IAppQuit>(nullptr);  // `quit` goes before the engine
  return code;
}

}  // namespace
}  // namespace inkleap

int main(int argc, char** argv) { return inkleap::Main(argc, argv); }
