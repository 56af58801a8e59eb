// Moving on after a win: the rating prompt's steps and the hardest-mode notice.

#include <string_view>

#include "PlayTestSupport.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/Controller.h"
#include "ui/MessagePanel.h"
#include "ui/Rate.h"

namespace inkleap::test {
namespace {

// A rating prompt that counts how often it was opened and closes at once.
class FakeRate : public Rate {
 public:
  void Active(bool) override { ++opened; }
  bool IsActive() const override { return false; }
  int opened = 0;

 protected:
  void Awake() override {
    if (!Instance) Instance = this;
  }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

class NextLevelTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    for (int level = 1; level <= 112; ++level) WriteLevel("normal", level, StarLevel());
    WriteLevel("hardest", 1, StarLevel());
    for (int level = 1; level <= 2; ++level) WriteLevel("challenge", level, StarLevel());
    UseLevels();
  }
  // Moves on from a win of normal level `from`.
  void NextFrom(GameController& game, int from) {
    game.selectedLevelData = Level(GameMode::normal, from);
    game.NextLevel();
    Wait(0.5);
    EXPECT_EQ(game.selectedLevelData.level, from + 1);
    EXPECT_EQ(game.CurrentLevelMap()->levelData.level, from + 1) << "the next level is set up";
  }
  int Key(std::string_view key) { return Prefs().GetInt(key, 0); }
};

TEST_F(NextLevelTest, RatingPromptOpensOnceAtEachStep) {
  GameController& game = StartGame();
  Enter(GameMode::normal, 1);
  struct Case {
    bool withPrompt;
    int from;
    int rated;       // "Rate" before
    int stepShown;   // the step's key before
    int opened;      // times the prompt opens
    std::string_view key;
    int keyAfter;
  };
  const Case cases[] = {
      {false, 34, 0, 0, 0, GameController::RATE_AT_35_KEY, 1},  // no prompt in the scene: the step still counts
      {true, 34, 0, 0, 1, GameController::RATE_AT_35_KEY, 1},
      {true, 110, 0, 0, 1, GameController::RATE_AT_111_KEY, 1},
      {true, 34, 0, 1, 0, GameController::RATE_AT_35_KEY, 1},   // shown before
      {true, 34, 1, 0, 0, GameController::RATE_AT_35_KEY, 0},   // already rated
      {true, 33, 0, 0, 0, GameController::RATE_AT_35_KEY, 0},   // before the first step
      {true, 40, 0, 0, 1, GameController::RATE_AT_35_KEY, 1},   // past it, never asked: asked once
      {true, 40, 0, 1, 0, GameController::RATE_AT_35_KEY, 1},   // past it, asked before
      {true, 111, 0, 0, 1, GameController::RATE_AT_111_KEY, 1},  // past both: asked once for both
      {true, 111, 0, 0, 1, GameController::RATE_AT_35_KEY, 1},
  };
  FakeRate* prompt = nullptr;
  for (const Case& c : cases) {
    if (c.withPrompt && !prompt) prompt = &GetScene().CreateObject("Rate").AddComponent<FakeRate>();
    Prefs().DeleteAll();
    Prefs().SetInt(GameController::RATE_KEY, c.rated);
    Prefs().SetInt(c.key, c.stepShown);
    const int before = prompt ? prompt->opened : 0;
    NextFrom(game, c.from);
    EXPECT_EQ((prompt ? prompt->opened : 0) - before, c.opened) << "from level " << c.from;
    EXPECT_EQ(Key(c.key), c.keyAfter) << c.key << " from level " << c.from;
  }
}

TEST_F(NextLevelTest, HardestNoticeComesBeforeTheRatingAndOncePerPhase) {
  GameController& game = StartGame();
  // An app root, for the hardest chapters' thresholds; its start-up puts the level away, so a
  // level is entered again.
  GameObject& root = GetScene().CreateObject("Controller");
  root.SetActive(false);
  root.AddComponent<Controller>().gameController = &game;
  root.SetActive(true);
  Controller::Instance->ActiveGame(Level(GameMode::normal, 1));
  Wait(0.5);
  Controller::SetHardestLevelModeUnlockedLevel({"34"});

  NextFrom(game, 34);
  EXPECT_EQ(PrefInfo::GetHardestModePhase(), 1);
  EXPECT_TRUE(PrefInfo::DidShowHardestModeNotification(0));
  EXPECT_EQ(Key(GameController::RATE_AT_35_KEY), 0) << "the notice takes the rating prompt's place";

  NextFrom(game, 34);
  EXPECT_EQ(PrefInfo::GetHardestModePhase(), 1) << "no threshold for the next phase";
  EXPECT_EQ(Key(GameController::RATE_AT_35_KEY), 1);
}

TEST_F(NextLevelTest, TheEndOfAModeSaysSoAndTheDailyLevelSaysComeBack) {
  MessagePanel& message = CreateMessagePanel(CreateCanvas(GetScene(), "Canvas"));
  GameController& game = StartGame();
  struct Case {
    LevelData from;
    std::string_view header, body, footer;
    int levelAfter;
  };
  const Case cases[] = {
      {{112, GameMode::normal}, "Thank you for playing this game", "We're working on more levels for a future update.",
       "But have you played <color=#F94141>Hardest Mode</color>???", 112},
      {{1, GameMode::hardest}, "Thank you for playing this game", "We're working on more levels for a future update.",
       "You can still continue playing normal mode", 1},
      {{2, GameMode::challenge}, "Thank you for playing this game", "We're working on more levels for a future update.",
       "You can still continue playing normal mode", 2},
      // The event mode ships no levels (and has no chapters to divide by).
      {{1, GameMode::halloween}, "HAPPY HALLOWEEN!!!", "...", "You can still continue playing normal mode", 1},
      // A daily level done: the next one waits for tomorrow.
      {{1, GameMode::challenge}, "Awesome", "You've finished today puzzle", "Come back later to continue playing", 2},
  };
  for (const Case& c : cases) {
    game.Show();
    Wait(0.5);
    message.SetUp("", "", "");
    game.selectedLevelData = c.from;
    game.NextLevel();
    Wait(0.5);
    EXPECT_EQ(message.header->GetText(), c.header) << "mode " << ModeValue(c.from.mode);
    EXPECT_EQ(message.body->GetText(), c.body);
    EXPECT_EQ(message.footer->GetText(), c.footer);
    EXPECT_EQ(game.selectedLevelData.level, c.levelAfter) << "the end of a mode never moves on";
    EXPECT_FALSE(game.GetGameObject().ActiveSelf()) << "back to the menu";
  }
}

}  // namespace
}  // namespace inkleap::test
