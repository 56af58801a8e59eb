// inkleap: the game. With --headless (or --script) it runs without a window, driven by a
// scenario script when one is given.

#include <iostream>

#include "app/Options.h"
#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"

namespace inkleap {
namespace {

// Until the game's scene builder lands: the camera rig every scene starts from.
void BuildScene(Engine& engine) {
  Scene& scene = engine.GetScene();
  GameObject& rig = scene.CreateObject("CameraRig");
  GameObject& cameraObject = scene.CreateObject("Main Camera", &rig);
  cameraObject.AddComponent<Camera>();
}

int RunHeadless(Engine& engine, const Options& options) {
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
  return driver.Run(*script);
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
  if (!options->engine.headless) {
    std::cerr << "inkleap: the windowed game is not built yet; run with --headless\n";
    return 1;
  }
  Result<std::unique_ptr<Engine>> engine = Engine::Create(options->engine);
  if (!engine) {
    std::cerr << "inkleap: " << engine.ErrorMessage() << "\n";
    return 1;
  }
  BuildScene(**engine);
  return RunHeadless(**engine, *options);
}

}  // namespace
}  // namespace inkleap

int main(int argc, char** argv) { return inkleap::Main(argc, argv); }
