// Costs of the object model: building and destroying object trees, resuming routines.

#include <benchmark/benchmark.h>

#include "platform/core/Scene.h"

namespace inkleap {
namespace {

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

// A tree of 200 objects (a root, 20 branches of 9 leaves), each with a component.
GameObject& BuildTree(Scene& scene) {
  GameObject& root = scene.CreateObject("root");
  root.AddComponent<Spinner>();
  for (int b = 0; b < 20; ++b) {
    GameObject& branch = scene.CreateObject("branch", &root);
    branch.AddComponent<Spinner>();
    for (int l = 0; l < 9; ++l) scene.CreateObject("leaf", &branch).AddComponent<Spinner>();
  }
  return root;
}

void BM_CreateAndDestroyTreeOf200(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    GameObject& root = BuildTree(scene);
    scene.Destroy(root);
    scene.Tick(1.0 / 60.0);  // destruction happens at the end of the frame
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_CreateAndDestroyTreeOf200);

struct Host : Component {};

Routine Forever() {
  for (;;) co_await NextFrame();
}

Routine Waiting(float seconds) {
  for (;;) co_await Seconds(seconds);
}

void BM_Resume1000Routines(benchmark::State& state) {
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  for (int i = 0; i < 1000; ++i) host.StartRoutine(i % 2 ? Forever() : Waiting(0.5f));
  for (auto _ : state) scene.Tick(1.0 / 60.0);  // one pass per frame
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Resume1000Routines);

void BM_FrameOf200Components(benchmark::State& state) {
  Scene scene;
  BuildTree(scene);
  for (auto _ : state) scene.Tick(1.0 / 60.0);
}
BENCHMARK(BM_FrameOf200Components);

}  // namespace
}  // namespace inkleap
