/*
 * Checks how promoted apps are put into slots and what a tap on one does. MakeManager builds the
 * slots and the per-app tables, SetUp hands out app ids by slot position, and a slot becomes
 * visible just when its id leads to both a link and a picture. Taps are read back from the
 * fixture's `analytics` and `urls`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/AdsTestScene.h"
#include "platform/ui/Button.h"
#include "services/NativeAdBanner.h"

namespace inkleap {
namespace {

class NativeAdsTest : public test::AdsTest {
 protected:
  // A manager with `slotCount` slots (each with a button) and three promoted apps: app 0 with a
  // picture, app 1 marked "none", app 2 without a picture.
  NativeAdsManager& MakeManager(int slotCount) {
    GameObject& root = scene->CreateObject("NativeAdsManager");
    NativeAdsManager& manager = root.AddComponent<NativeAdsManager>();
    for (int i = 0; i < slotCount; ++i) {
      GameObject& slot = scene->CreateObject("Slot " + std::to_string(i), &root);
      slot.AddComponent<Button>();
      manager.banners.push_back(&slot.AddComponent<NativeAdBanner>());
    }
    // The three tables are read by app id, so their entries must stay in step: id 2 has links but
    // a null template.
    manager.adLinks_Android = {"com.example.puzzle", "none", "com.example.racer"};
    manager.adLinks_Ios = {"1111", "none", "2222"};
    manager.adTemplates = {[](Scene& s, GameObject* parent) -> GameObject& { return s.CreateObject("Picture", parent); },
                           [](Scene& s, GameObject* parent) -> GameObject& { return s.CreateObject("None", parent); },
                           nullptr};
    return manager;
  }

  static std::vector<bool> Shown(const NativeAdsManager& manager) {
    std::vector<bool> shown;
    for (const Handle<NativeAdBanner>& banner : manager.banners) shown.push_back(banner->GetGameObject().ActiveSelf());
    return shown;
  }
};

TEST_F(NativeAdsTest, OnlyAKnownAppWithAPictureGetsASlot) {
  NativeAdsManager& manager = MakeManager(6);
  Frames(1);
  EXPECT_EQ(Shown(manager), std::vector<bool>(6, false)) << "every slot hidden at start";

  // empty slot, app 0, "none", an index beyond the tables, no picture; slot 5 has no id at all.
  manager.SetUp({-1, 0, 1, 7, 2});
  // Slot 1 is the one that received id 0; the ids in the other slots lead to nothing that can be
  // shown.
  EXPECT_EQ(Shown(manager), (std::vector<bool>{false, true, false, false, false, false}));
  const NativeAdBanner& filled = *manager.banners[1];
  EXPECT_EQ(filled.id, 0);
  EXPECT_EQ(filled.link, "com.example.puzzle");
  ASSERT_TRUE(filled.obj);
  EXPECT_EQ(filled.obj->Parent(), &filled.GetGameObject()) << "the picture is made inside the slot";

  // Had this second call counted, all six slots would show app 0.
  manager.SetUp({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Shown(manager), (std::vector<bool>{false, true, false, false, false, false})) << "set up once";

  manager.HideAll();
  EXPECT_EQ(Shown(manager), std::vector<bool>(6, false));
}

TEST_F(NativeAdsTest, TappingASlotLogsItAndOpensTheAppsStorePage) {
  NativeAdsManager& manager = MakeManager(2);
  manager.SetUp({-1, 0});
  Frames(1);
  // Drops what was logged during set-up, so the exact list below holds the tap alone.
  analytics.Clear();
  manager.banners[1]->GetGameObject().GetComponent<Button>()->Click();
  // The number in the event is the app id 0, not the slot index 1.
  EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"EVENT_NativeAds_0"}));
  EXPECT_EQ(urls.Opened(), (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.puzzle"}));
}

}  // namespace
}  // namespace inkleap
