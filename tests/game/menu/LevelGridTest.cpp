// The level grids of the main menu over the fixture levels: the grid heights, the chapter window,
// the buttons' states and pulse, the hardest buttons' figures, the chapter headers' figures and
// the hardest locks.

#include <string>

#include "menu/ChapterInfo.h"
#include "menu/LevelButton.h"
#include "menu/LevelButtonManager.h"
#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"
#include "theme/SceneTheme.h"
#include "game/scene/SceneTestSupport.h"

namespace inkleap {
namespace {

// Tests write progress through PrefInfo first, then call Start and read the menu. Grid, Button and
// Chapter go through MenuController::Instance, so they can be used only once the scene is built.
class LevelGridFixture : public test::GameSceneFixture {
 protected:
  // Points PrefInfo at this engine's store before any test writes progress or builds the menu.
  void SetUp() override { PrefInfo::Use(&engine_->Prefs()); }
  // Builds the scene after the progress store was filled, and lets the menu come in.
  void Start() {
    Build();
    Seconds(0.5);
  }
  LevelButtonManager& Grid() { return *MenuController::Instance->levelButtonManager; }
  // Levels count from 1 and the buttons from 0, so level 29 is index 28. A level of 0 would wrap
  // round to a huge index.
  LevelButton& Button(GameMode mode, int level) { return *Grid().Buttons(mode)[static_cast<size_t>(level - 1)]; }
  // Chapters count from 0, unlike levels: chapter 1 of the normal mode begins with level 29.
  ChapterInfo& Chapter(GameMode mode, int chapter) {
    return *Grid().chapters[static_cast<size_t>(ModeValue(mode))][static_cast<size_t>(chapter)];
  }
  // The medals a button shows.
  int MedalsShown(LevelButton& button) {
    int shown = 0;
    // Reads each star's own active flag, whatever the state of the holder above it.
    for (const Handle<GameObject>& star : button.stars) shown += star->ActiveSelf() ? 1 : 0;
    return shown;
  }
  // Writes levels 1 to count, and a count of 0 writes nothing. It touches the store only, so a
  // menu that is already built needs SetUp again to show the result.
  void Finish(int count, GameMode mode, int medals) {
    for (int level = 1; level <= count; ++level) PrefInfo::FinishLevel(level, mode, medals);
  }
};

TEST_F(LevelGridFixture, GridsAreAsTallAsTheirChapters) {
  Start();
  struct Case {
    GameMode mode;
    float height;
    size_t buttons;
    size_t chapters;
  };
  // 420 buttons in 15 chapters make 28 levels a chapter, the figure behind the level numbers and
  // medal totals in the other tests. Halloween has no buttons or chapters but still keeps a height
  // of 10.
  for (const Case c : {Case{GameMode::normal, 7825, 420, 15}, Case{GameMode::hardest, 625, 18, 3},
                       Case{GameMode::challenge, 565, 14, 1}, Case{GameMode::halloween, 10, 0, 0}}) {
    const size_t m = static_cast<size_t>(ModeValue(c.mode));
    EXPECT_FLOAT_EQ(Grid().modeHolderHeight[m], c.height) << ModeValue(c.mode);
    EXPECT_EQ(Grid().Buttons(c.mode).size(), c.buttons);
    EXPECT_EQ(Grid().chapters[m].size(), c.chapters);
  }
  EXPECT_EQ(Grid().chapterLockPanels.size(), 3u);
  EXPECT_EQ(Button(GameMode::normal, 29).GetGameObject().Name(), "Level 29");
  EXPECT_EQ(Button(GameMode::normal, 1).next, &Button(GameMode::normal, 2));
}

TEST_F(LevelGridFixture, OnlyChaptersNearTheViewKeepTheirButtons) {
  Start();
  Grid().ShowChapter(5, GameMode::normal);
  for (int c = 0; c < 15; ++c) {
    // The window reaches one chapter back and two ahead, so chapter 5 keeps 4 to 7 alive.
    const bool alive = c >= 4 && c <= 7;
    EXPECT_EQ(Chapter(GameMode::normal, c).isShowing, alive) << c;
    // Checks the first button of each chapter: for chapter 4 that is level 113.
    EXPECT_EQ(Button(GameMode::normal, c * 28 + 1).GetGameObject().ActiveSelf(), alive) << c;
  }
  Grid().ShowChapter(0, GameMode::hardest);
  // From chapter 0 the window would start at -1 and end at 2, which takes in all three hardest
  // chapters.
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(Chapter(GameMode::hardest, c).isShowing) << c;
}

TEST_F(LevelGridFixture, AFreshInstallOpensLevelOneOnly) {
  Start();
  LevelButton& first = Button(GameMode::normal, 1);
  EXPECT_TRUE(first.isLatest);
  EXPECT_TRUE(first.isSelected);
  // isUnlocked means finished here, not open: level 1 can be played but has it false until a
  // result is stored.
  EXPECT_FALSE(first.isUnlocked);
  EXPECT_EQ(first.panel->GetColor(), SceneTheme::Instance->MaterialColor(0));
  // Takes the levels right after the first, both sides of the first chapter boundary at 28 and 29,
  // and the very last one.
  for (int level : {2, 3, 28, 29, 420}) {
    LevelButton& button = Button(GameMode::normal, level);
    EXPECT_FALSE(button.isLatest) << level;
    EXPECT_EQ(button.panel->GetColor(), LevelButton::LOCKED_GREY) << level;
    EXPECT_EQ(MedalsShown(button), 0) << level;
  }
  // A locked button ignores its tap; the first one pulses.
  Button(GameMode::normal, 2).Select();
  // Gives a wrongly accepted tap time to act, and moves the pulse away from its resting scale of
  // 1.
  Seconds(0.2);
  EXPECT_FALSE(CurrentLevelReport());
  EXPECT_NE(first.GetTransform().LocalScale().x, 1.0f) << "the current level pulses";
}

TEST_F(LevelGridFixture, AFinishedLevelShowsItsMedalsAndOpensTheNext) {
  // Stored before Start, so the buttons pick up the result as the menu is built.
  Finish(1, GameMode::normal, 2);
  Start();
  LevelButton& first = Button(GameMode::normal, 1);
  EXPECT_TRUE(first.isUnlocked);
  EXPECT_FALSE(first.isSelected);
  EXPECT_EQ(MedalsShown(first), 2);
  EXPECT_TRUE(first.starBackHolder->ActiveSelf());
  EXPECT_TRUE(Button(GameMode::normal, 2).isLatest);
  EXPECT_TRUE(Button(GameMode::normal, 2).isSelected);
  EXPECT_FALSE(Button(GameMode::normal, 3).isLatest);
  EXPECT_EQ(Chapter(GameMode::normal, 0).medalText->GetText(), std::string(ChapterInfo::GREY_ZERO) + "2/84");
  // A finished level can always be entered again.
  first.Select();
  // The level opens over the following frames, not inside Select.
  Seconds(1);
  ASSERT_TRUE(CurrentLevelReport());
  EXPECT_EQ(CurrentLevelReport()->level, 1);
}

TEST_F(LevelGridFixture, HardestButtonsShowHowManyPlayersPassed) {
  Finish(1, GameMode::hardest, 3);
  Start();
  struct Case {
    int level;
    const char* shown;
  };
  // Level 1 has a figure and is finished; level 2 has one; level 13 has none in the default data.
  for (const Case c : {Case{1, "4893/5923"}, Case{2, "5092/5868"}, Case{13, "2433/5394"}}) {
    // The cast is unchecked, so it holds only for buttons taken from the hardest grid.
    HardestLevelButton& button = static_cast<HardestLevelButton&>(Button(GameMode::hardest, c.level));
    button.Refresh(1);
    EXPECT_EQ(button.playerPassedTotalText->GetText(), c.shown) << c.level;
  }
  HardestLevelButton& button = static_cast<HardestLevelButton&>(Button(GameMode::hardest, 2));
  button.UpdatePlayerPassed("lots/5868");
  EXPECT_EQ(button.playerPassedTotalText->GetText(), "5092/5868") << "a malformed figure changes nothing";
}

TEST_F(LevelGridFixture, ChapterHeadersCountMedalsAndFinishedLevels) {
  Start();
  struct Case {
    int finished;
    int medalsEach;
    std::string medals;
    std::string progress;
    float fill;
  };
  const std::string zero = ChapterInfo::GREY_ZERO;
  // The rows run in order on one store, each overwriting the levels finished before. Six levels at
  // 2 medals give 12 of 84, not 12 plus the earlier ones. A grey zero pads figures below 10, and a
  // full chapter shows a word in place of its count.
  const Case cases[] = {
      {0, 0, zero + "0/84", zero + "0|28", 0.0f},
      {3, 1, zero + "3/84", zero + "3|28", 3.0f / 28},
      {5, 1, zero + "5/84", zero + "5|28", 5.0f / 28},
      {6, 2, "12/84", zero + "6|28", 6.0f / 28},
      {28, 3, "84/84", "COMPLETED", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finished);
    Finish(c.finished, GameMode::normal, c.medalsEach);
    // Finish has changed only the store, so the headers are set up again before their texts are
    // read.
    Grid().SetUp(*MenuController::Instance->data);
    ChapterInfo& header = Chapter(GameMode::normal, 0);
    EXPECT_EQ(header.medalText->GetText(), c.medals);
    EXPECT_EQ(header.progressText->GetText(), c.progress);
    EXPECT_FLOAT_EQ(header.progressImage->FillAmount(), c.fill);
  }
  EXPECT_EQ(Chapter(GameMode::normal, 0).chapterName->GetText(), "BLUE");
  // Index 1 is the second chapter, and its name counts from 1.
  EXPECT_EQ(Chapter(GameMode::hardest, 1).chapterName->GetText(), "HARDEST 2");
  EXPECT_EQ(Chapter(GameMode::challenge, 0).chapterName->GetText(), "DAILY 1");
  EXPECT_FALSE(Chapter(GameMode::normal, 0).descriptionText->GetText().empty()) << "every normal chapter has a line";
}

TEST_F(LevelGridFixture, HardestLocksOpenWithFinishedNormalLevels) {
  struct Case {
    int finished;
    std::array<bool, 3> shown;
    int withButton;  // the lock that offers the way back to normal, -1 none
  };
  // The way back to normal is offered on the first lock still shut: at 120 finished levels the
  // first two are open, so the third has it. At 150 no lock is left to carry it.
  for (const Case c : {Case{0, {true, true, true}, 0}, Case{120, {false, false, true}, 2},
                       Case{150, {false, false, false}, -1}}) {
    SCOPED_TRACE(c.finished);
    PrefInfo::SetTotalUnlockedLevel(c.finished, GameMode::normal);
    // The scene is built in the first round, after its count is stored. Later rounds keep it and
    // rely on RefreshChapterLockPanels to apply the new count.
    if (!MenuController::Instance) Start();
    Grid().RefreshChapterLockPanels();
    for (int i = 0; i < 3; ++i) {
      ChapterLockPanel& lock = *Grid().chapterLockPanels[static_cast<size_t>(i)];
      EXPECT_EQ(lock.GetGameObject().ActiveSelf(), c.shown[static_cast<size_t>(i)]) << i;
      // The button's state matters only while its lock is shown, so open locks are left out.
      if (c.shown[static_cast<size_t>(i)]) EXPECT_EQ(lock.normalModeBtn->ActiveSelf(), i == c.withButton) << i;
    }
  }
  // The last round has hidden this lock, but its text can still be read.
  EXPECT_NE(Grid().chapterLockPanels[2]->text->GetText().find("LEVEL 150"), std::string::npos);
}

}  // namespace
}  // namespace inkleap
