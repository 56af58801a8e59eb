#pragma once
// A scene with an event system and the house-ad network, stepped one headless frame at a time the
// way the engine does (the scene's tick, then the network's poll), with taps through the UI and a
// log of what the game would hear from its ads.

#include <cmath>
#include <string>
#include <vector>

#include "platform/ads/HouseAdNetwork.h"
#include "platform/core/Scene.h"
#include "platform/services/ScriptedNetworkStatus.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiEventSystem.h"

namespace inkleap::testing {

class AdScene {
 public:
  // Interstitials fill at once unless `fill` says otherwise.
  explicit AdScene(InterstitialFill fill = {0, 0}) : ads{scene, &network, fill} {
    scene.CreateObject("EventSystem").AddComponent<UiEventSystem>();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      scene.Tick(Time::HEADLESS_FRAME_SECONDS);
      ads.Poll();
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / Time::HEADLESS_FRAME_SECONDS))); }
  // Waits for both kinds of full-screen ad to load.
  void Loaded() { Seconds(HouseAdNetwork::LOAD_SECONDS + 0.1); }

  // Taps the shown, interactable control labelled or named `label` through the event system;
  // false when there is none a tap would reach.
  bool Tap(const std::string& label) {
    const std::optional<UiTapTarget> target = FindTapTarget(scene, label);
    if (!target || !target->reachable) return false;
    TapAt(target->screenPosition);
    return true;
  }
  void TapAt(Vec2 pixels) {
    UiEventSystem* events = scene.FindComponent<UiEventSystem>();
    events->SetPointer({true, true, false, pixels});
    Frames(1);
    events->SetPointer({false, false, true, pixels});
    Frames(1);
  }
  bool Shows(const std::string& text) const {
    for (const UiElementInfo& e : CollectUi(scene)) {
      if (e.text == text) return true;
    }
    return false;
  }

  Scene scene;
  ScriptedNetworkStatus network;
  HouseAdNetwork ads;
};

// What the game hears from its ads, in order.
struct AdLog {
  std::vector<std::string> heard;

  RewardedCallbacks Rewarded() {
    return {[this] { heard.push_back("rewarded"); }, [this] { heard.push_back("closed"); },
            [this](const std::string& reason) { heard.push_back("failed: " + reason); }};
  }
  std::function<void()> Closed() {
    return [this] { heard.push_back("closed"); };
  }
};

}  // namespace inkleap::testing
