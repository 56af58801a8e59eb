#pragma once
// The advertising hub on a scene the way the game builds it, over a real preference store bound
// to PrefInfo, the scripted clock and network, the desktop house-ad network, a recording URL
// opener and recording analytics. Frames run as the engine runs them: the scene's tick, then the
// network's poll.

#include <cmath>
#include <memory>
#include <string>

#include "game/progress/ProgressTestSupport.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/AnalyticsRecording.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/ScriptedClock.h"
#include "platform/services/InstalledApps.h"
#include "platform/services/ScriptedNetworkStatus.h"
#include "services/FireBaseManager.h"
#include "services/IronSourceAdManager.h"
#include "services/MasterAdsController.h"
#include "services/MasterControl.h"
#include "services/NativeAdsManager.h"
#include "shop/CoinManager.h"

namespace inkleap::test {

class AdsTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    Build();
  }

  void TearDown() override {
    Teardown();
    ProgressTest::TearDown();
  }

  // The scene: MasterControl over its controller (with the adapter) and the analytics manager,
  // beside the coin manager; run for one frame so that everything has started.
  void Build() {
    scene = std::make_unique<Scene>(7);
    ServiceRegistry& services = scene->Services();
    services.Provide<PreferenceStore>(&Store());
    services.Provide<IClock>(&clock);
    services.Provide<INetworkStatus>(&network);
    services.Provide<IUrlOpener>(&urls);
    services.Provide<IInstalledApps>(&apps);
    services.Provide<IAnalytics>(&analytics);
    // Interstitials fill at once here; the network's fill rules have their own tests.
    ads = std::make_unique<HouseAdNetwork>(*scene, &network, InterstitialFill{0, 0});
    services.Provide<IAdNetwork>(ads.get());

    coins = &scene->CreateObject("CoinManager").AddComponent<CoinManager>();
    GameObject& root = scene->CreateObject("MasterControl");
    GameObject& controller = scene->CreateObject("MasterAdsController", &root);
    ctr = &controller.AddComponent<MasterAdsController>();
    scene->CreateObject("IronSourceAdManager", &controller).AddComponent<IronSourceAdManager>();
    scene->CreateObject("FireBaseManager", &root).AddComponent<FireBaseManager>();
    hub = &root.AddComponent<MasterControl>();
    Frames(1);
  }

  // The scene again over the same store and clock, as after a restart.
  void Rebuild() {
    Teardown();
    Build();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      scene->Tick(Time::HEADLESS_FRAME_SECONDS);
      ads->Poll();
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / Time::HEADLESS_FRAME_SECONDS))); }
  // Waits for the network's full-screen ads to load.
  void Loaded() { Seconds(HouseAdNetwork::LOAD_SECONDS + 0.1); }

  // Asks for a video of `type`, answers it as watched, and lets the answer arrive.
  void WatchVideo(RewardType type) {
    hub->ShowRewardedAd(type);
    ASSERT_TRUE(ads->IsShowing()) << "no video shown";
    ASSERT_TRUE(ads->CompletePending().Ok());
    Frames(1);
  }

  ScriptedClock clock{DateTime::Local(2026, 3, 10, 23, 0, 0)};
  ScriptedNetworkStatus network;
  RecordingUrlOpener urls;
  ScriptedInstalledApps apps;
  RecordingAnalytics analytics;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<HouseAdNetwork> ads;
  CoinManager* coins = nullptr;
  MasterAdsController* ctr = nullptr;
  MasterControl* hub = nullptr;

 private:
  void Teardown() {
    ads.reset();
    scene.reset();
    EXPECT_EQ(MasterControl::Instance, nullptr) << "the hub outlived its scene";
    EXPECT_EQ(MasterAdsController::Instance, nullptr) << "the controller outlived its scene";
    EXPECT_EQ(NativeAdsManager::Instance, nullptr) << "the manager outlived its scene";
  }
};

}  // namespace inkleap::test
