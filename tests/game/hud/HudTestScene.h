#pragma once
// A real scene ticking 1/60 s frames with what the HUD and its panels talk to: an input state the
// tests press the back key through, the back stack, a canvas, a level-play controller without
// levels, and a scratch preference store bound to PrefInfo. The HUD and the panels come from their
// factories, wired as the game scene wires them.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "progress/PrefInfo.h"
#include "results/ResultPanel.h"
#include "support/TestSupport.h"
#include "ui/BackButton.h"
#include "ui/ConfirmPanel.h"
#include "ui/MessagePanel.h"

namespace inkleap::test {

struct HudScene {
  static constexpr double FRAME = 1.0 / 60.0;

  HudScene() {
    auto opened = PreferenceStore::Open(dir / "prefs.sqlite3");
    EXPECT_TRUE(opened.Ok());
    store = std::move(opened).Value();
    PrefInfo::Use(store.get());
    scene = std::make_unique<Scene>(3);
    scene->Services().Provide<InputState>(&input);
    back = &scene->CreateObject("BackButton").AddComponent<BackButton>();
    // The controller's own tree (levels, collector) is not needed: its calls are null-safe.
    controller = &scene->CreateObject("GameController").AddComponent<GameController>();
    canvas = &CreateCanvas(*scene, "Canvas");
    hud = &CreateGameUI(*canvas);
    message = &CreateMessagePanel(*canvas);
    confirm = &CreateConfirmPanel(*canvas);
    result = &CreateResultPanel(*canvas);
    controller->ui = hud;
    controller->confirmPanel = confirm;
    Frames(1);
  }
  ~HudScene() {
    scene.reset();
    PrefInfo::Use(nullptr);
  }

  // Runs one frame, with the back key pressed in it when asked.
  void Frame(bool pressBack = false) {
    input.BeginFrame();
    if (pressBack) input.Apply(InputEvent::Back());
    scene->Tick(FRAME);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Runs frames for about `seconds`.
  void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

  ScratchDirectory dir{"inkleap-hud"};
  std::unique_ptr<PreferenceStore> store;
  InputState input;
  std::unique_ptr<Scene> scene;
  BackButton* back = nullptr;
  GameController* controller = nullptr;
  Canvas* canvas = nullptr;
  GameUI* hud = nullptr;
  MessagePanel* message = nullptr;
  ConfirmPanel* confirm = nullptr;
  ResultPanel* result = nullptr;
};

}  // namespace inkleap::test
