#pragma once
// A real scene for the retention panels: a scratch progress store bound to PrefInfo, a scripted
// clock and network, the back stack, a canvas, the coin manager, and frames of any length.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/ScriptedClock.h"
#include "platform/services/ScriptedNetworkStatus.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progress/PrefInfo.h"
#include "shop/CoinManager.h"
#include "support/TestSupport.h"
#include "ui/BackButton.h"

namespace inkleap::test {

struct RetentionScene {
  explicit RetentionScene(uint64_t seed = 5) {
    store = std::move(PreferenceStore::Open(dir / "prefs.sqlite3")).Value();
    PrefInfo::Use(store.get());
    scene = std::make_unique<Scene>(seed);
    scene->Services().Provide<PreferenceStore>(store.get());
    scene->Services().Provide<InputState>(&input);
    scene->Services().Provide<IClock>(&clock);
    scene->Services().Provide<INetworkStatus>(&network);
    scene->CreateObject("BackButton").AddComponent<BackButton>();
    coins = &scene->CreateObject("CoinManager").AddComponent<CoinManager>();
    canvas = &CreateCanvas(*scene, "Canvas");
  }
  ~RetentionScene() {
    scene.reset();
    PrefInfo::Use(nullptr);
  }

  // One frame of `seconds`; the clock moves with it.
  void Frame(double seconds = 1.0 / 60.0) {
    input.BeginFrame();
    scene->Tick(seconds);
    clock.AdvanceSeconds(seconds);
  }
  // Frames of `seconds` each until `done` holds or `limit` seconds have passed.
  template <class Done>
  void RunUntil(Done done, double seconds, double limit) {
    for (double t = 0; t < limit && !done(); t += seconds) Frame(seconds);
  }

  ScratchDirectory dir{"inkleap-retention"};
  std::unique_ptr<PreferenceStore> store;
  InputState input;
  ScriptedClock clock{DateTime::Local(2026, 3, 10, 20, 0, 0)};
  ScriptedNetworkStatus network;
  std::unique_ptr<Scene> scene;
  CoinManager* coins = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace inkleap::test
