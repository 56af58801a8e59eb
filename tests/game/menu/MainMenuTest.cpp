// The main menu in the whole game scene: its counters, the jump to the current level, the free-spin
// countdown against a moved clock, the carousel and its lock, the offline fallback, the update
// reminder and a mode without levels.

#include <string>

#include "menu/LevelButtonManager.h"
#include "menu/MenuController.h"
#include "menu/MenuFit.h"
#include "menu/ThemeManager.h"
#include "play/GameUIKit.h"
#include "platform/core/GameObject.h"
#include "platform/services/DateTime.h"
#include "platform/services/ScriptedClock.h"
#include "platform/services/ScriptedNetworkStatus.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PrefInfo.h"
#include "game/scene/SceneTestSupport.h"
#include "scene/LevelOnScreen.h"

namespace inkleap {
namespace {

// PrefInfo is pointed at the engine's store before the scene exists, so a test can set up progress
// and then call Start. Menu and Time need the built scene.
class MainMenuFixture : public test::GameSceneFixture {
 protected:
  void SetUp() override { PrefInfo::Use(&engine_->Prefs()); }
  void Start() {
    Build();
    Seconds(0.5);
  }
  MenuController& Menu() { return *MenuController::Instance; }
  // Returns the countdown's text even while its object is hidden; a test that cares about
  // visibility has to check timeObj as well.
  std::string Time() { return Menu().timeText->GetText(); }
};

TEST(MenuTexts, CountsAndClocks) {
  struct Case {
    int finished;
    const char* text;
  };
  // Counts are padded to three digits, and only the padding is grey. Zero is all padding, so it
  // shows three grey zeros, while 420 gets no colour tag at all.
  for (const Case c : {Case{0, "<color=#C0C0C0>000</color>"}, Case{7, "<color=#C0C0C0>00</color>7"},
                       Case{42, "<color=#C0C0C0>0</color>42"}, Case{420, "420"}}) {
    EXPECT_EQ(MenuController::PaddedCount(c.finished), c.text);
  }
  // The arguments are minutes, then seconds, each padded to two digits.
  EXPECT_EQ(MenuController::ClockText(7, 5), "07:05");
  EXPECT_EQ(MenuController::ClockText(30, 0), "30:00");
  EXPECT_EQ(MenuController::ClockText(12, 34), "12:34");
}

TEST_F(MainMenuFixture, TheJumpToTheCurrentLevelLandsOnItsChapter) {
  // With 60 levels finished the current one is 61. At 28 levels a chapter it falls in the third,
  // index 2, which gives the factor in the expected scroll position. One medal each makes the
  // total 60.
  for (int level = 1; level <= 60; ++level) PrefInfo::FinishLevel(level, GameMode::normal, 1);
  Start();
  // Lets the menu's opening finish, so that it cannot disturb the jump.
  Seconds(3);
  Menu().ToCurrent();
  Seconds(3);
  EXPECT_NEAR(Menu().ScrollY(), 525 * 2 + 529.1f, 1e-3f);
  EXPECT_EQ(Menu().currentLevelText->GetText(), "<color=#C0C0C0>0</color>60");
  EXPECT_EQ(Menu().totalMedalText->GetText(), "60");
  Menu().BackToTop();
  Seconds(2);
  EXPECT_FLOAT_EQ(Menu().ScrollY(), 0.0f);
  Menu().GoToBottom();
  Seconds(4);
  // 14 is the index of the last of the 15 normal chapters, at the same distance per chapter as the
  // jump above.
  EXPECT_NEAR(Menu().ScrollY(), 525 * 14 + 529.1f, 1e-3f) << "the list is long enough for the last chapter";
}

TEST_F(MainMenuFixture, AFingerOnTheScreenStopsAJump) {
  Start();
  Seconds(3);
  // Starts the jump from a scroll position of 0, so that any value above 0 later shows it had
  // begun.
  Menu().BackToTop();
  Seconds(2);
  Menu().GoToBottom();
  Frames(3);
  // Three frames into the jump the finger goes down at a spot on the screen; two more frames let
  // the menu take in the press.
  engine_->Scripted().Down({30, 700});
  Frames(2);
  const float stopped = Menu().ScrollY();
  Frames(10);
  // The two bounds say that the list had left the top and had not reached the last chapter when
  // the finger caught it.
  EXPECT_GT(stopped, 0.0f);
  EXPECT_LT(stopped, 525 * 14.0f);
  engine_->Scripted().Up({30, 700});
  Frames(2);
}

TEST_F(MainMenuFixture, EveryWindowShapeLeavesTheListItsRoom) {
  Start();
  MenuFit& fit = *Menu().GetGameObject().GetComponent<MenuFit>();
  RectTransform& frame = *Menu().rectTransform;
  // Window pixels; the canvas follows the width of windows narrower than 9:16, else the height.
  const Vec2 windows[] = {{540, 960}, {1080, 2340}, {768, 1024}, {1200, 700}, {1920, 1080}, {1600, 450},
                          {500, 1000}, {420, 980}, {1080, 2520}};
  for (const Vec2 pixels : windows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(pixels.x)) + " x " + std::to_string(static_cast<int>(pixels.y)));
    const float aspect = pixels.x / pixels.y;
    // Works out the canvas for each window. 1920 x 1080 is wider than 9:16, so the height stays
    // 960 and the width becomes about 1707; 1080 x 2340 is narrower, so the width stays 540 and
    // the height becomes 1170.
    const Vec2 canvas = aspect > 540.0f / 960.0f ? Vec2{960 * aspect, 960} : Vec2{540, 540 / aspect};
    fit.Fit(canvas, pixels);
    // Size is the frame's size before scaling, so both axes are multiplied by the scale before
    // they are compared with the canvas. The half unit allows for rounding.
    const float scale = frame.GetTransform().LocalScale().x;
    EXPECT_LE(frame.Size().x * scale, canvas.x + 0.5f) << "the menu fits across the window";
    EXPECT_LE(frame.Size().y * scale, canvas.y + 0.5f) << "and down it";
    EXPECT_GT(Menu().topHeight, 300.0f) << "the header and footer leave the list most of the menu";
    EXPECT_GE(frame.Size().x, MenuFit::REFERENCE_WIDTH - 0.5f) << "the header's counters and buttons keep their room";
  }
}

// The title's texts are dark on the light menu backgrounds, and light on halloween's dark one only.
TEST_F(MainMenuFixture, TheTitleReadsOnEveryBackground) {
  Start();
  const Color dark = LoadHudPalette().textDark;
  for (const char* name : {"Logo", "Tagline", "ScrollHint"}) {
    SCOPED_TRACE(name);
    GameObject* object = engine_->GetScene().Find(std::string("MenuCanvas/Menu/Frame/Scroll/Content/Title/") + name);
    ASSERT_NE(object, nullptr);
    const Text& text = *object->GetComponent<Text>();
    EXPECT_NE(text.GetColor(), Color::White()) << "white on the normal menu's pale blue";
    // Only the logo has to match the palette's dark colour exactly; the other two merely must not
    // be white here.
    if (std::string(name) == "Logo") EXPECT_EQ(text.GetColor(), dark);
    ThemeManager::Instance->ChangeTheme(GameMode::halloween);
    EXPECT_EQ(text.GetColor(), Color::White());
    // Back to normal for the next name, whose first check expects the light background.
    ThemeManager::Instance->ChangeTheme(GameMode::normal);
  }
}

// A mode opens on its current chapter, wherever the last mode's list was left.
TEST_F(MainMenuFixture, AModeOpensOnItsCurrentChapter) {
  Start();
  Seconds(3);
  Menu().GoToBottom();
  Seconds(3);
  // Makes sure the old list really was far down; otherwise the new mode's position would prove
  // little.
  ASSERT_GT(Menu().ScrollY(), 2000.0f);
  // The mode buttons are indexed 0 for hardest, 1 for normal and 2 for the daily challenge.
  Menu().SelectModeButton(0);
  Seconds(3);
  EXPECT_EQ(Menu().SelectedMode(), GameMode::hardest);
  EXPECT_NEAR(Menu().ScrollY(), MenuController::CHAPTER_TARGET_OFFSET, 1.0f) << "hardest's first chapter";
}

TEST_F(MainMenuFixture, AFreshInstallHasAFreeSpinWaiting) {
  Start();
  // 1 means a spin is ready and 0 that the countdown is running; the countdown is hidden while a
  // spin is ready.
  EXPECT_EQ(PrefInfo::GetIsLastSpin(), 1);
  EXPECT_FALSE(Menu().timeObj->ActiveSelf());
}

TEST_F(MainMenuFixture, TheSpinCountdownCarriesOverAndIgnoresAClockSetBack) {
  ScriptedClock& clock = *engine_->GetScriptedClock();
  Start();
  // Starts the 30-minute wait.
  Menu().SpinNotAvailable();
  Menu().Hide();
  Seconds(1);
  // The second run above counts too, so the menu has been away for exactly 18 minutes, and 30 less
  // 18 leaves 12:00. The next round takes off 5 more in the same way.
  clock.AdvanceSeconds(18 * 60 - 1);
  Menu().Show();
  Frames(1);
  EXPECT_EQ(Time(), "12:00");
  Menu().Hide();
  Seconds(1);
  clock.AdvanceSeconds(5 * 60 - 1);
  Menu().Show();
  Frames(1);
  EXPECT_EQ(Time(), "07:00");

  // A clock set back a day cannot lengthen the wait past 30:00.
  Menu().Hide();
  Seconds(1);
  // Showing the menu now finds a time earlier than when it was hidden. That span must count as
  // zero, not as a day to add to the wait.
  clock.Set(clock.LocalNow().AddSeconds(-86400));
  Menu().Show();
  Frames(1);
  EXPECT_EQ(Time(), "07:00") << "time spent away is never negative";
  PrefInfo::SetTotalTimeToSpin(99999);
  Menu().Hide();
  Seconds(1);
  // Written again after Hide, so that Show reads this value whatever Hide has stored.
  PrefInfo::SetTotalTimeToSpin(99999);
  Menu().Show();
  Frames(1);
  EXPECT_EQ(Time(), "29:59") << "a stored wait beyond 30 minutes is cut to 30 (less the second away)";
}

TEST_F(MainMenuFixture, ACountdownRunningOutMakesTheSpinAvailable) {
  Start();
  Menu().SpinNotAvailable();
  Menu().Hide();
  Seconds(1);
  // With the second already run, 29:57 of the 30 minutes are gone, which leaves three seconds.
  engine_->GetScriptedClock()->AdvanceSeconds(30 * 60 - 4);
  Menu().Show();
  Frames(1);
  EXPECT_EQ(Time(), "00:03");
  EXPECT_EQ(PrefInfo::GetIsLastSpin(), 0);
  // Outlasts the three seconds left. At zero the spin becomes ready, the text goes back to 30:00
  // for the next wait, and the countdown is hidden.
  Seconds(4.5);
  EXPECT_EQ(PrefInfo::GetIsLastSpin(), 1);
  EXPECT_EQ(Time(), "30:00");
  EXPECT_FALSE(Menu().timeObj->ActiveSelf());
}

TEST_F(MainMenuFixture, TheCarouselTurnsOnceAtATime) {
  Start();
  Seconds(3);
  Menu().SelectModeButton(2);  // the daily button, on the right
  // The lock is set inside the call, before any frame runs, and the index changes at the start of
  // the turn, not at its end.
  EXPECT_FALSE(Menu().canChange);
  Menu().SelectModeButton(0);  // ignored while turning
  EXPECT_EQ(Menu().currentButtonIndex, 2);
  Seconds(1);
  EXPECT_TRUE(Menu().canChange);
  EXPECT_EQ(Menu().SelectedMode(), GameMode::challenge);
  // Everything moves one place to the left: the daily button from 90 to the middle, normal from
  // the middle to -90, and hardest wraps round from -90 to 90.
  EXPECT_FLOAT_EQ(Menu().modeButtons[2]->GetTransform().LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(Menu().modeButtons[1]->GetTransform().LocalPosition().x, -90.0f);
  EXPECT_FLOAT_EQ(Menu().modeButtons[0]->GetTransform().LocalPosition().x, 90.0f);
  // The middle button turns nothing and stays unlocked.
  Menu().SelectModeButton(2);
  EXPECT_TRUE(Menu().canChange);
}

TEST_F(MainMenuFixture, TheCarouselShowsTheModeTheBottomButtonsChose) {
  Start();
  Seconds(3);
  // Asks for both the index and the resting place. The index changes as soon as a turn begins, so
  // alone it would not show that the button has arrived.
  const auto middleIs = [this](int index) {
    return Menu().currentButtonIndex == index && Menu().modeButtons[static_cast<size_t>(index)]->GetTransform().LocalPosition().x == 0.0f;
  };
  Menu().LeftButton();  // to hardest
  Seconds(1);
  EXPECT_EQ(Menu().SelectedMode(), GameMode::hardest);
  EXPECT_TRUE(middleIs(0));
  Menu().RightButton();  // to the daily challenge, while nothing turns
  Seconds(1);
  EXPECT_EQ(Menu().SelectedMode(), GameMode::challenge);
  EXPECT_TRUE(middleIs(2));
  // A mode chosen while the carousel still turns to another: it turns on once it stops.
  Menu().SelectModeButton(1);
  Menu().LeftButton();
  // Twice the usual wait, since two turns have to run one after the other.
  Seconds(2);
  EXPECT_EQ(Menu().SelectedMode(), GameMode::hardest);
  EXPECT_TRUE(middleIs(0));
  EXPECT_TRUE(Menu().canChange);
}

TEST_F(MainMenuFixture, OfflineTheOnlineModesStayShut) {
  Start();
  Seconds(3);
  engine_->GetScriptedNetwork()->SetReachable(false);
  Menu().SelectModeButton(0);
  Seconds(1);
  // A refused choice must not leave the carousel locked, or no mode could be picked afterwards.
  EXPECT_TRUE(Menu().canChange);
  EXPECT_EQ(Menu().SelectedMode(), GameMode::normal);
  EXPECT_TRUE(MessageBoxShown());

  // A menu left in an online mode falls back to normal when the connection is gone.
  engine_->GetScriptedNetwork()->SetReachable(true);
  // The message from the refused choice is still open and has to be closed before the next try.
  ASSERT_TRUE(Tap("Close"));
  Seconds(1);
  Menu().SelectModeButton(0);
  Seconds(1);
  EXPECT_EQ(Menu().SelectedMode(), GameMode::hardest);
  engine_->GetScriptedNetwork()->SetReachable(false);
  // Checked straight after SetUp with no frames in between, so the fallback has to happen within
  // the call.
  Menu().SetUp();
  EXPECT_EQ(Menu().SelectedMode(), GameMode::normal);
}

TEST_F(MainMenuFixture, AModeWithoutLevelsScrollsNowhere) {
  Start();
  Seconds(3);
  Menu().OpenHalloween();
  Seconds(1);
  EXPECT_EQ(Menu().SelectedMode(), GameMode::halloween);
  // Halloween has no chapters, so neither jump has a target, and both must cope with an empty
  // list.
  Menu().ToCurrent();
  Menu().GoToBottom();
  Seconds(1);
  EXPECT_TRUE(Menu().comingSoonPanel->ActiveInHierarchy());
  Menu().HotStart();
  Seconds(1);
  EXPECT_EQ(Menu().SelectedMode(), GameMode::normal);
}

TEST_F(MainMenuFixture, AnUpdateIsAnnouncedOnce) {
  Start();
  int announced = 0;
  Menu().onUpgradeAvailable = [&announced](int) { ++announced; };
  // Only one of the four calls may announce: 47 is not new enough, abc is not a number, and the
  // second 48 has already been announced.
  for (const char* version : {"47", "abc", "48", "48"}) Menu().CheckForUpdate(version);
  EXPECT_EQ(announced, 1);
  // The reminder is stored per version, which is what keeps the repeat silent.
  EXPECT_TRUE(PrefInfo::GetRemindUpdate(48));
}

}  // namespace
}  // namespace inkleap
