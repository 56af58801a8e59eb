#pragma once
// A real scene ticking 1/60 s frames with a back stack, a canvas for panels and an input state the
// tests press the back key through, plus listeners and panels that count their back calls.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/BackButton.h"
#include "ui/IOnBack.h"
#include "ui/Panel.h"

namespace inkleap::test {

// A listener with a chosen class name that counts its OnBack calls and may run a handler.
class CountingListener : public Component, public IOnBack {
 public:
  explicit CountingListener(std::string className, std::function<void()> onBack = {})
      : className_(std::move(className)), onBack_(std::move(onBack)) {}
  void OnBack() override {
    ++backs;
    if (onBack_) onBack_();
  }
  std::string_view ClassName() const override { return className_; }
  int backs = 0;

 private:
  std::string className_;
  std::function<void()> onBack_;
};

// A plain panel that counts the back key's calls.
class CountingPanel : public Panel {
 public:
  std::string_view ClassName() const override { return "CountingPanel"; }
  void Init() override {}
  void OnBack() override {
    ++backs;
    Panel::OnBack();
  }
  int backs = 0;
};

struct UiShell {
  static constexpr double FRAME = 1.0 / 60.0;

  UiShell() {
    EXPECT_EQ(BackButton::Instance, nullptr) << "a back stack outlived its scene";
    scene = std::make_unique<Scene>(7);
    scene->Services().Provide<InputState>(&input);
    back = &scene->CreateObject("BackButton").AddComponent<BackButton>();
    canvas = &CreateCanvas(*scene, "Canvas").GetGameObject();
    Frames(1);
  }
  ~UiShell() { scene.reset(); }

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
  void PressBack() { Frame(true); }

  // A hidden panel of type T on a UI object named `name`, with the usual pop-up animator.
  template <class T = CountingPanel>
  T& MakePanel(std::string name, float closeSeconds = 0.25f) {
    GameObject& object = CreateUiObject(*canvas, std::move(name));
    T& panel = object.AddComponent<T>();
    Panel::AddPopUpAnimator(object).AddTrigger(Panel::CLOSE_TRIGGER, TweenClip::Close(closeSeconds));
    object.SetActive(false);
    return panel;
  }
  CountingListener& MakeListener(std::string objectName, std::string className, std::function<void()> onBack = {}) {
    return scene->CreateObject(std::move(objectName)).AddComponent<CountingListener>(std::move(className), std::move(onBack));
  }

  InputState input;
  std::unique_ptr<Scene> scene;
  BackButton* back = nullptr;
  GameObject* canvas = nullptr;
};

}  // namespace inkleap::test
