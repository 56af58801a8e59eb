// The main menu's cost per frame while its list scrolls: the scene's tick (the menu tracking the
// chapter under view, the chapter window switching buttons on and off, the pulse) and the picture
// drawn by the software path on a 540 x 960 target, over the shipped levels. The list scrolls by a
// quarter of a wheel notch every frame (about 2100 pixels a second), down and up twice.
// Reported: the median and the slowest frame of the CPU time (every thread of the process: the
// rasterizer draws in bands on worker threads) of the whole frame, and of its tick.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "menu/MenuController.h"
#include "platform/core/Camera.h"
#include "platform/graphics/RenderContext.h"
#include "platform/graphics/WorldRenderer.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Tessellator.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/UiRenderer.h"
#include "scene/GameScene.h"

namespace inkleap {
namespace {

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Draws the frame as the window does, into the offscreen target.
void Render(Engine& engine, DrawList& list, Tessellator& tess) {
  list.Clear();
  Scene& scene = engine.GetScene();
  RenderContext context{list, tess, engine.Renderer().Textures(), engine.Icons(), engine.Glyphs()};
  Color background = Color::FromRgb(0xf4efe6);
  if (Camera* camera = Camera::Main(scene)) {
    camera->SetScreenSize(engine.Renderer().TargetSize());
    background = camera->BackgroundColor();
    DrawWorld(scene, *camera, context);
  }
  DrawCanvases(scene, context);
  engine.Renderer().Present(list, background);
}

// Frames of one pass down or up the normal list (340 x 22.5 = 7650 of its 8400 units).
constexpr size_t PASS_FRAMES = 340;

void BM_MenuScrollFrame(benchmark::State& state) {
  // A fresh data directory of its own: a first start.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("inkleap-bench-menu-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  EngineConfig config;
  config.headless = true;
  config.dataDir = dir;
  std::unique_ptr<Engine> engine = std::move(Engine::Create(config)).Value();
  if (!BuildGameScene(engine->GetScene()).Ok()) {
    state.SkipWithError("the game scene could not be built");
    return;
  }
  DrawList list;
  Tessellator tess(list);
  // The menu slides in, shows the title and glides to level 1.
  for (int i = 0; i < 300; ++i) engine->Frame(1.0 / 60.0);
  std::vector<double> frames, ticks;
  for (auto _ : state) {
    MenuController& menu = *MenuController::Instance;
    // Down the list to near its end, then back to the top, a quarter notch (22.5 units) a frame.
    const bool down = (frames.size() / PASS_FRAMES) % 2 == 0;
    engine->Scripted().Wheel(down ? -0.25f : 0.25f);
    const double start = ProcessCpuMs();
    engine->Frame(1.0 / 60.0);
    const double ticked = ProcessCpuMs();
    Render(*engine, list, tess);
    const double end = ProcessCpuMs();
    ticks.push_back(ticked - start);
    frames.push_back(end - start);
    benchmark::DoNotOptimize(menu.ScrollY());
  }
  state.counters["frame_median_ms"] = Median(frames);
  state.counters["frame_max_ms"] = frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end());
  state.counters["tick_median_ms"] = Median(ticks);
  state.counters["tick_max_ms"] = ticks.empty() ? 0.0 : *std::max_element(ticks.begin(), ticks.end());
  engine.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MenuScrollFrame)->Unit(benchmark::kMillisecond)->Iterations(4 * PASS_FRAMES);

}  // namespace
}  // namespace inkleap
