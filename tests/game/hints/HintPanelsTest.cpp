// The hint, skip and stuck panels: their video marks, and closing them by the back key or their
// cross gives the level back its HUD.

#include "HintScene.h"
#include "hints/HintManager.h"
#include "hints/HintPanel.h"
#include "hints/HintPanel_Stuck.h"
#include "hints/HintRewardPanel.h"
#include "hints/SkipPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/BackButton.h"

namespace inkleap::test {
namespace {

// Level 1 opens with the first-level message at every attempt; level 2 starts straight away.
const LevelData NORMAL_2{2, GameMode::normal, nullptr};

enum class Which { Hint, Skip, Stuck };
struct CloseCase {
  const char* name;
  Which panel;
  bool byBackKey;
};

class PanelCloseTest : public HintScene, public ::testing::WithParamInterface<CloseCase> {
 protected:
  bool Shown(Which which) {
    switch (which) {
      case Which::Hint: return HintPanel::Instance->IsActive();
      case Which::Skip: return SkipPanel::Instance->IsActive();
      case Which::Stuck: return HintPanel_Stuck::Instance->IsActive();
    }
    // Each enumerator returns above; this line only gives the function a result for a value
    // outside the enum.
    return false;
  }
};

TEST_P(PanelCloseTest, ClosingGivesTheHudItsButtonsBack) {
  const CloseCase c = GetParam();
  Enter(NORMAL_2);
  // With a hint in stock the HUD's hint button would spend it straight away instead of opening the
  // panel.
  PrefInfo::SetTotalHint(0);
  switch (c.panel) {
    case Which::Hint: ASSERT_TRUE(Tap("ShowHintPanel")); break;
    case Which::Skip: ASSERT_TRUE(Tap("ShowSkipPanel")); break;
    // Opened by a direct call instead of a tap, so the two frames that Tap would have run are
    // added here.
    case Which::Stuck: Hud().HintStuck(); Frames(2); break;
  }
  ASSERT_TRUE(Shown(c.panel));
  EXPECT_EQ(Hud().canPress, c.panel == Which::Stuck) << "the hint and skip panels hold the HUD's input";
  if (c.byBackKey) {
    PressBack();
  } else {
    ASSERT_TRUE(Tap("Close"));
  }
  // Gives the panel time to finish closing before its state is read.
  Seconds(0.6);
  EXPECT_FALSE(Shown(c.panel));
  EXPECT_TRUE(Hud().canPress);
  // The back stack deals in IOnBack pointers, so the controller is converted to that base before
  // the addresses are compared.
  EXPECT_EQ(BackButton::Instance->Top(), static_cast<IOnBack*>(GameController::Instance)) << "the level is on top of the back stack again";

  // The canPress flag alone does not prove that input gets through, so a real tap on Retry must
  // raise the attempt count by exactly one.
  const int attempts = GameController::Instance->playAttemp;
  ASSERT_TRUE(Tap("Retry"));
  Seconds(0.5);
  EXPECT_EQ(GameController::Instance->playAttemp, attempts + 1) << "the HUD's retry works again";
}

// Three panels, each closed in two ways, give six cases.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelCloseTest,
    ::testing::Values(CloseCase{"HintByBackKey", Which::Hint, true}, CloseCase{"HintByCross", Which::Hint, false},
                      CloseCase{"SkipByBackKey", Which::Skip, true}, CloseCase{"SkipByCross", Which::Skip, false},
                      CloseCase{"StuckByBackKey", Which::Stuck, true}, CloseCase{"StuckByCross", Which::Stuck, false}),
    [](const auto& info) { return std::string(info.param.name); });

class HintPanelsTest : public HintScene {};

TEST_F(HintPanelsTest, VideoMarksShowExactlyOnAnEmptyStock) {
  Enter(NORMAL_2);
  // The pairs empty each stock alone, then both, then neither, so a mark tied to the wrong stock
  // fails in the first two.
  for (const auto& [hints, skips] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{0, 0}, std::pair{2, 3}}) {
    SCOPED_TRACE(testing::Message() << hints << " hints, " << skips << " skips");
    PrefInfo::SetTotalHint(hints);
    PrefInfo::SetTotalSkip(skips);
    HintPanel_Stuck& stuck = *HintPanel_Stuck::Instance;
    // Init brings the marks in line with the stored stock, so the panel need not be opened;
    // ActiveSelf reads the icon's own switch even while its panel is hidden.
    stuck.Init();
    EXPECT_EQ(stuck.watchVideoIcon_Hint->ActiveSelf(), hints == 0);
    EXPECT_EQ(stuck.watchVideoIcon_Skip->ActiveSelf(), skips == 0);
    HintPanel::Instance->Init();
    EXPECT_EQ(HintPanel::Instance->watchVideoIcon->ActiveSelf(), hints == 0);
    SkipPanel::Instance->Init();
    EXPECT_EQ(SkipPanel::Instance->watchVideoIcon->ActiveSelf(), skips == 0);
  }
}

TEST_F(HintPanelsTest, WithNoHintAndNoVideoTheUseButtonDoesNothing) {
  Enter(NORMAL_2);
  PrefInfo::SetTotalHint(0);
  HintManager::Instance->canWatchAd = false;
  ASSERT_TRUE(Tap("ShowHintPanel"));
  // A true result says only that the button was found and tapped; whether the tap did anything is
  // judged below.
  ASSERT_TRUE(Tap("UseHint"));
  Seconds(0.6);
  EXPECT_TRUE(HintPanel::Instance->IsActive());
  EXPECT_EQ(ShownLines(), 0);
}

TEST_F(HintPanelsTest, TheStuckPromptsHintShowsTheLineInsteadOfRestarting) {
  Enter(NORMAL_2);
  // The prompt depends on the number of retries, so each tap is asserted: one lost tap would leave
  // the count short and the prompt closed.
  for (int retry = 1; retry <= GameController::STUCK_RETRIES; ++retry) {
    WaitUntilReady();  // past the ink tutorial of an early attempt
    ASSERT_TRUE(Tap("Retry")) << "retry " << retry;
    Seconds(0.5);
  }
  ASSERT_TRUE(HintPanel_Stuck::Instance->IsActive()) << "the tenth retry";
  // Read while the prompt is open, so an unchanged count afterwards shows that taking the hint did
  // not restart the level.
  const int attempts = GameController::Instance->playAttemp;
  ASSERT_TRUE(Tap("ShowHint"));
  Seconds(1.0);
  EXPECT_FALSE(HintPanel_Stuck::Instance->IsActive());
  EXPECT_EQ(GameController::Instance->playAttemp, attempts) << "the level goes on with its hint";
  EXPECT_EQ(ShownLines(), 1);
  // The one hint of a fresh install paid for the line, so no video was needed.
  EXPECT_EQ(PrefInfo::GetTotalHint(), 0);
}

TEST_F(HintPanelsTest, TheCounterPulsesOnlyOnScreen) {
  Enter(NORMAL_2);
  HintRewardPanel& counter = *HintPanel::Instance->counter;
  GameObject& icon = *counter.hintTransform;
  // The text has to change even while the panel is closed; only the pulse is left out.
  counter.UpdateHint("7");
  Frames(1);
  EXPECT_EQ(counter.hintText->GetText(), "7");
  EXPECT_EQ(icon.GetTransform().LocalScale(), (Vec2{1, 1})) << "hidden: no pulse";

  // The empty stock makes the next tap open the panel, which puts the counter on screen.
  PrefInfo::SetTotalHint(0);
  ASSERT_TRUE(Tap("ShowHintPanel"));
  counter.UpdateHint("8");
  Frames(1);
  // The icon is already more than a fifth larger one frame after the update, and eight frames
  // later it must be back at exactly its normal size, so no stretch is left behind.
  EXPECT_GT(icon.GetTransform().LocalScale().x, 1.2f);
  Frames(8);
  EXPECT_EQ(icon.GetTransform().LocalScale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace inkleap::test
