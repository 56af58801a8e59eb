/*
 * Checks that coin and hint counts stay equal in three places: the manager, the stored preferences
 * and the counters on screen. The fixture builds a scene over a real store, and MakeManager wires
 * two coin panels and a text-recording hint counter to the manager. Changes go in through the
 * manager; the tests then read the three places back, and follow the icon pulse frame by frame.
 */
#include "shop/CoinManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/progress/ProgressTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/CoinPanel.h"
#include "shop/HintCounter.h"

namespace inkleap {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// A hint counter that shows the text it is given.
class LabelHintCounter : public HintCounter {
 public:
  void UpdateHint(const std::string& amount) override { shown.push_back(amount); }
  std::vector<std::string> shown;
};

// A scene with a canvas, coin counters, a hint counter and the manager, over a real store.
class CoinManagerTest : public test::ProgressTest {
 protected:
  // The scene goes first, while the store is still open, and takes the manager with it. A leftover
  // Instance would win over the manager of the next test.
  void TearDown() override {
    scene_.reset();
    EXPECT_EQ(CoinManager::Instance, nullptr) << "the manager outlived its scene";
    test::ProgressTest::TearDown();
  }

  CoinPanel& MakePanel(const std::string& name) {
    GameObject& root = CreateUiObject(canvas_, name);
    CoinPanel& panel = root.AddComponent<CoinPanel>();
    panel.coinText = &CreateUiObject(root, "Label").AddComponent<Text>();
    panel.coinTransform = &CreateUiObject(root, "Icon").GetTransform();
    return panel;
  }

  // The manager with two coin counters and a hint counter wired in.
  CoinManager& MakeManager() {
    // The counts are loaded as the component is added, so a test must store its starting values
    // before calling this.
    CoinManager& manager = scene_->CreateObject("CoinManager").AddComponent<CoinManager>();
    manager.coinPanels = {&first_, &second_};
    manager.hintPanels = {&hints_};
    return manager;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene_->Tick(FRAME);
  }

  // Declaration order matters: the canvas needs the scene and the panels need the canvas, and
  // members are initialised from top to bottom.
  std::unique_ptr<Scene> scene_ = std::make_unique<Scene>(3);
  GameObject& canvas_ = CreateCanvas(*scene_, "Canvas").GetGameObject();
  CoinPanel& first_ = MakePanel("CoinPanelA");
  CoinPanel& second_ = MakePanel("CoinPanelB");
  LabelHintCounter hints_;
};

TEST_F(CoinManagerTest, LoadsStoredCountsOnCreationAndFirstManagerWins) {
  PrefInfo::SetCoin(345);
  PrefInfo::SetTotalHint(7);
  CoinManager& manager = MakeManager();
  EXPECT_EQ(CoinManager::Instance, &manager);
  EXPECT_EQ(manager.GetCoin(), 345);
  EXPECT_EQ(manager.GetHint(), 7);

  CoinManager& later = scene_->CreateObject("Another").AddComponent<CoinManager>();
  EXPECT_EQ(CoinManager::Instance, &manager);
  // A later manager loads the counts too; it just doesn't become Instance.
  EXPECT_EQ(later.GetCoin(), 345);
}

TEST_F(CoinManagerTest, FreshInstallCounts) {
  CoinManager& manager = MakeManager();
  EXPECT_EQ(manager.GetCoin(), 200);
  EXPECT_EQ(manager.GetHint(), 1);
}

TEST_F(CoinManagerTest, ChangesAreStoredAndShownOnEveryCounter) {
  PrefInfo::SetCoin(100);
  PrefInfo::SetTotalHint(2);
  CoinManager& manager = MakeManager();

  struct Case {
    const char* what;
    void (CoinManager::*change)(int);
    int value;
    int coin;
    int hint;
  };
  // The rows build on each other, starting at 100 coins and 2 hints: 100 + 80 = 180, 180 - 180 =
  // 0, 0 - 5 = -5. The Set methods add their argument, while the Update methods replace the count.
  const Case cases[] = {
      {"earn coins", &CoinManager::SetCoin, 80, 180, 2},
      {"spend coins", &CoinManager::SetCoin, -180, 0, 2},
      {"no clamping below zero", &CoinManager::SetCoin, -5, -5, 2},
      {"set coins", &CoinManager::UpdateCoin, 1234, 1234, 2},
      {"earn hints", &CoinManager::SetHint, 3, 1234, 5},
      {"use a hint", &CoinManager::SetHint, -1, 1234, 4},
      {"set hints", &CoinManager::UpdateHint, 0, 1234, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (manager.*c.change)(c.value);
    EXPECT_EQ(manager.GetCoin(), c.coin);
    EXPECT_EQ(manager.GetHint(), c.hint);
    EXPECT_EQ(PrefInfo::GetCoin(), c.coin);
    EXPECT_EQ(PrefInfo::GetTotalHint(), c.hint);
    EXPECT_EQ(first_.coinText->GetText(), std::to_string(c.coin));
    EXPECT_EQ(second_.coinText->GetText(), std::to_string(c.coin));
    // Holds from the first row on, although that row changes coins: a coin change must refresh the
    // hint counter as well.
    ASSERT_FALSE(hints_.shown.empty());
    EXPECT_EQ(hints_.shown.back(), std::to_string(c.hint));
  }

  // The counts survive reopening the store file.
  PrefInfo::Use(nullptr);
  store_.reset();
  store_ = OpenStore("prefs.sqlite3");
  ASSERT_NE(store_, nullptr);
  PrefInfo::Use(store_.get());
  EXPECT_EQ(PrefInfo::GetCoin(), 1234);
  EXPECT_EQ(PrefInfo::GetTotalHint(), 0);
}

TEST_F(CoinManagerTest, VisibleCounterPulsesItsIconThenSettles) {
  CoinManager& manager = MakeManager();
  Frames(10);  // let the pulse of the first showing end
  ASSERT_FLOAT_EQ(first_.coinTransform->LocalScale().x, 1.0f);

  manager.SetCoin(5);
  // The pulse starts inside SetCoin: entry 0 is the scale before a frame has run, and entry n the
  // scale after n frames. The fifth frame brings it back to 1.
  const float expected[] = {1.2310f, 1.3280f, 1.3280f, 1.2310f, 1.0471f};
  for (size_t frame = 0; frame < std::size(expected); ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_NEAR(first_.coinTransform->LocalScale().x, expected[frame], 1e-3f);
    EXPECT_NEAR(first_.coinTransform->LocalScale().y, expected[frame], 1e-3f);
    Frames(1);
  }
  EXPECT_FLOAT_EQ(first_.coinTransform->LocalScale().x, 1.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(first_.coinTransform->LocalScale().x, 1.0f);

  // A change mid-pulse starts the pulse again and still settles at 1.
  manager.SetCoin(1);
  Frames(2);
  manager.SetCoin(1);
  // Two frames in, the scale was 1.3280; the restart sets it to the first value rather than
  // growing from there.
  EXPECT_NEAR(first_.coinTransform->LocalScale().x, expected[0], 1e-3f);
  Frames(5);
  EXPECT_FLOAT_EQ(first_.coinTransform->LocalScale().x, 1.0f);
}

TEST_F(CoinManagerTest, HiddenCounterUpdatesItsLabelWithoutPulsing) {
  CoinManager& manager = MakeManager();
  Frames(10);
  second_.GetGameObject().SetActive(false);

  manager.UpdateCoin(42);
  EXPECT_EQ(second_.coinText->GetText(), "42");
  EXPECT_FLOAT_EQ(second_.coinTransform->LocalScale().x, 1.0f);
  // The visible panel proves that the same change did start a pulse.
  EXPECT_GT(first_.coinTransform->LocalScale().x, 1.2f);
  Frames(1);
  EXPECT_FLOAT_EQ(second_.coinTransform->LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace inkleap
