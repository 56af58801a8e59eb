// Level play: retries and the stuck prompt, what a win stores, broken and missing level files,
// and the level chains.

#include <algorithm>
#include <string>

#include "hints/HintPanel_Stuck.h"
#include "PlayTestSupport.h"

namespace inkleap::test {
namespace {

// A stuck prompt that stays open until the test hides it.
class FakeStuckPanel : public HintPanel_Stuck {
 public:
  // Shows the panel and returns at once. Nothing here closes it, so the controller has to wait
  // until the test deactivates the object.
  void Active() override {
    Show();
    ++opened;
  }
  int opened = 0;

 protected:
  void Awake() override {
    if (!Instance) Instance = this;
  }
  // Clears the shared pointer only if it points here. The round without a prompt depends on this,
  // as it runs in the same scene after this panel is destroyed.
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

class GameControllerTest : public PlayTest {
 protected:
  // Numbers the files from 1 without a gap, because the catalogue scan refuses a folder with a
  // missing number. Call it before UseLevels, which lists the files.
  void WriteNormalLevels(int count) {
    for (int level = 1; level <= count; ++level) WriteLevel("normal", level, StarLevel());
  }
};

TEST_F(GameControllerTest, TenthRetryOfARunOpensTheStuckPromptOnce) {
  WriteNormalLevels(1);
  UseLevels();
  // Both rounds run in one scene, the one with the prompt first, so each round has to remove what
  // it created.
  for (const bool withPrompt : {true, false}) {
    SCOPED_TRACE(withPrompt ? "with a stuck prompt" : "without one");
    FakeStuckPanel* prompt = withPrompt ? &GetScene().CreateObject("HintPanel_Stuck").AddComponent<FakeStuckPanel>()
                                        : nullptr;
    GameController& game = StartGame();
    Enter(GameMode::normal, 1);
    for (int retry = 1; retry <= 9; ++retry) {
      const int attempts = game.playAttemp;
      game.Retry();
      Wait(0.3);
      EXPECT_EQ(game.playAttemp, attempts + 1) << "retry " << retry << " restarts";
    }
    // Taken again after the nine direct restarts, so the checks below measure the tenth retry
    // alone. The count stays put while the prompt is open and rises by one when it is gone.
    const int attempts = game.playAttemp;
    game.Retry();
    Wait(0.3);
    EXPECT_TRUE(game.didShowStuck);
    if (prompt) {
      EXPECT_EQ(prompt->opened, 1);
      EXPECT_EQ(game.playAttemp, attempts) << "no restart while the prompt is open";
      // Hiding the object is enough to let the held restart go ahead; no button of the prompt is
      // pressed.
      prompt->GetGameObject().SetActive(false);  // closed without choosing
      Wait(0.3);
    }
    EXPECT_EQ(game.playAttemp, attempts + 1) << "the tenth retry restarts once the prompt is gone";
    game.Retry();
    Wait(0.3);
    EXPECT_EQ(game.playAttemp, attempts + 2) << "later retries restart directly";
    if (prompt) {
      EXPECT_EQ(prompt->opened, 1);
    }

    // CheckStuck clears didShowStuck and leaves a new limit in countHint. The test accepts any
    // limit from 10 to 13 instead of one fixed number.
    game.CheckStuck();  // the next level start re-arms the prompt
    EXPECT_FALSE(game.didShowStuck);
    EXPECT_GE(game.countHint, 10);
    EXPECT_LE(game.countHint, 13);

    // The next round creates its own controller and DataLoader, so the old ones go first, along
    // with the prompt that would otherwise still be reachable through Instance.
    GetScene().Destroy(game.GetGameObject());
    if (prompt) GetScene().Destroy(prompt->GetGameObject());
    GetScene().Destroy(*GetScene().Find("DataLoader"));
    Frames(1);
  }
}

TEST_F(GameControllerTest, AWinStoresTheFinishOnceAndLeavesTheMedalsToTheResult) {
  WriteNormalLevels(3);
  UseLevels();
  GameController& game = StartGame();
  // The same level is won twice, and the total must stay at 1 because a repeated finish adds
  // nothing.
  for (int win = 1; win <= 2; ++win) {
    LevelMap& map = Enter(GameMode::normal, 3);
    // The win reports two medals, yet the star total checked below stays 0: OnFinished stores the
    // finish but not the medals. Level 2 also stays unfinished, so a win at level 3 fills in
    // nothing beneath it.
    game.OnFinished(map, 2);
    EXPECT_TRUE(PrefInfo::IsThisLevelUnlocked(3, GameMode::normal));
    EXPECT_FALSE(PrefInfo::IsThisLevelUnlocked(2, GameMode::normal));
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::normal), 1) << "win " << win;
    EXPECT_EQ(PrefInfo::GetTotalStarForLevel(3, GameMode::normal), 0);
  }
}

TEST_F(GameControllerTest, DailyFirstThreeMedalWinGrantsOneHint) {
  WriteLevel("challenge", 1, StarLevel());
  UseLevels();
  GameController& game = StartGame();
  struct Win {
    int medals;
    int hintsGained;
  };
  // The order matters. Two medals grant nothing and do not use up the gift, the first three-medal
  // win grants one hint, and the second grants none because the gift is already marked as
  // received.
  for (const Win win : {Win{2, 0}, Win{3, 1}, Win{3, 0}}) {
    LevelMap& map = Enter(GameMode::challenge, 1);
    // Read after the level is entered, so the difference below holds only what this win adds.
    const int hints = PrefInfo::GetTotalHint();
    game.OnFinished(map, win.medals);
    Frames(2);
    EXPECT_EQ(PrefInfo::GetTotalHint() - hints, win.hintsGained) << win.medals << " medals";
    EXPECT_TRUE(PrefInfo::IsThisLevelUnlocked(1, GameMode::challenge)) << "finished after the notice's frame";
  }
  EXPECT_TRUE(PrefInfo::GetReceivedFreeHint(1, GameMode::challenge));
}

TEST_F(GameControllerTest, ABrokenNextLevelKeepsThePlayerOnTheirLevel) {
  WriteLevel("normal", 1, StarLevel());
  // This is valid JSON without the fields a level must have. The scan does not read contents, so
  // UseLevels accepts the file and the failure appears only when NextLevel loads it.
  WriteText("normal", 2, R"({"schemaVersion": 1, "goal": {"mode": 1}})");
  UseLevels();
  GameController& game = StartGame();
  Enter(GameMode::normal, 1);
  // Capturing starts once level 1 is running, so the count below covers only what NextLevel logs.
  // The broken file must be named in exactly one line.
  LogCapture log;
  game.NextLevel();
  Wait(0.5);
  EXPECT_EQ(game.selectedLevelData.level, 1);
  EXPECT_EQ(game.CurrentLevelMap()->levelData.level, 1);
  EXPECT_TRUE(game.GetGameObject().ActiveSelf());
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const std::string& line) { return line.find("002.json") != std::string::npos; }),
            1);
}

TEST_F(GameControllerTest, OnlyShippedLevelsCanBePlayed) {
  WriteNormalLevels(2);
  UseLevels();
  GameController& game = StartGame();
  // The chain holds 420 normal levels but only two files exist, and the playable count follows the
  // files.
  EXPECT_EQ(game.levelGenerator->PlayableLevels(GameMode::normal), 2) << "fewer files than the catalogue holds";
  EXPECT_EQ(game.levelGenerator->PlayableLevels(GameMode::halloween), 0);
  Enter(GameMode::normal, 1);
  EXPECT_TRUE(game.HasNextLevel());
  Enter(GameMode::normal, 2);
  // Level 2 does have a chained record for level 3. The answer is still no, because level 3 has no
  // file.
  EXPECT_FALSE(game.HasNextLevel());
  // Asking for a level without a file gives null and leaves the running level 2 in place, as the
  // next check shows.
  EXPECT_EQ(game.levelGenerator->GetLevelMap({3, GameMode::normal, nullptr}), nullptr);
  EXPECT_EQ(game.CurrentLevelMap()->levelData.level, 2);
}

// Needs no fixture, as the chains are built without any level file or preference store.
TEST(LevelChains, EveryModeChainsItsCatalogueLevels) {
  Scene scene;
  const std::vector<Data>& chains = scene.CreateObject("DataLoader").AddComponent<DataLoader>().Load();
  // Indexed by the mode's value, in the same order PlayTest::Level uses to pick a chain.
  const int lengths[] = {420, 18, 14, 0, 0};
  ASSERT_EQ(chains.size(), std::size(lengths));
  for (size_t m = 0; m < chains.size(); ++m) {
    EXPECT_EQ(chains[m].Count(), lengths[m]) << "mode " << m;
    // Stops one short of the end, since the last level has no successor. A chain of length 0 skips
    // the loop, and the check after it then asks for level 1 and expects null.
    for (int level = 1; level < chains[m].Count(); ++level) {
      ASSERT_EQ(chains[m].Get(level)->next, chains[m].Get(level + 1));
      ASSERT_EQ(chains[m].Get(level)->level, level);
    }
    EXPECT_EQ(chains[m].Get(lengths[m] + 1), nullptr);
  }
  EXPECT_EQ(chains[0].Get(420)->next, nullptr);
}

}  // namespace
}  // namespace inkleap::test
