#pragma once
// The app root: start-up, the names, unlock thresholds and congratulation lines of the game, and
// the switch between the main menu and play (ActiveGame into a level, PrepareMenu back out).
// The catalogue tables (chapters, levels, a chapter's theme entry) are Catalogue's and the theme's
// colours SceneTheme's.
//
// The thresholds belong to the one Controller of the scene (Instance); without one, every
// threshold reads 10000 (no hardest chapter opens).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "progress/Catalogue.h"
#include "progress/GameTypes.h"
#include "progress/PrefInfo.h"
#include "progress/ProgressSwitches.h"

namespace inkleap {

class GameController;
class MessagePanel;
class MenuController;
class DailyChallengeManager;
class Panel;

// The game's root object; see the top of this file.
class Controller : public Component {
 public:
  // The scene's one app root (the first created); null before it exists and after it is destroyed.
  inline static Controller* Instance = nullptr;

  // This build's version number.
  static constexpr int versionCode = 47;
  // Wait between daily-challenge levels, hours; delay of the come-back reminder, minutes.
  static constexpr double dailyWaitTime = 24;
  static constexpr double remindPlayTime = 4320;
  // Mode display names, indexed by GameMode value.
  static constexpr std::array<std::string_view, Catalogue::TOTAL_MODE> chapterNames = {"NORMAL", "HARDEST", "DAILY",
                                                                           "HALLOWEEN", "OCEAN"};
  // Congratulation lines of the result panel, [row][column].
  static constexpr std::array<std::array<std::string_view, 5>, 3> congratTexts = {{
      {"Practice more!", "Figting!", "Completed!", "Not Bad!", "Good!"},
      {"Cool!", "Great!", "Not Bad!", "Nice!", "Good!"},
      {"Unbelievable!", "Good job!", "Awesome!", "Perfect!", "Amazing!"},
  }};
  // The default unlock thresholds and hardest-level statistics (JSON arrays of strings).
  static constexpr std::string_view DEFAULT_UNLOCKED_LEVELS_JSON =
      R"(["50","100","150","265","293","321","349","377","405"])";
  // The halloween levels stay shut while the normal finished count is at most this.
  static constexpr int HALLOWEEN_LOCKED_UP_TO = 160;
  // The message that says so: header, body, footer.
  static constexpr std::string_view HALLOWEEN_LOCK_HEADER =
      "COMPLETE <size=22><color=#FFAA3B>LEVEL 161</color></size><size=15><color=#686868>\nin NORMAL MODE TO "
      "UNLOCK</color></size>";
  static constexpr std::string_view HALLOWEEN_LOCK_BODY = "Come back later";
  static constexpr std::string_view HALLOWEEN_LOCK_FOOTER = "Thank you";
  // Volume of the sound a level opens with.
  static constexpr float OPEN_GAME_VOLUME = 0.35f;

  // Finished normal levels that open hardest chapter id + 1; 10000 without such an entry.
  static int GetHardestLevelModeUnlockedLevel(int id);
  // Replaces the thresholds by the integers parsed from `values`, in order.
  static void SetHardestLevelModeUnlockedLevel(const std::vector<std::string>& values);
  // The elements of the JSON array `json` as texts; on a parse failure logs "LOI DOC JSON: ..."
  // and returns those of `defaultValue`.
  static std::vector<std::string> GetValue(std::string_view json, std::string_view defaultValue);
  static int GetVersionCode() { return versionCode; }

  // The default hardest-level statistics text and the default thresholds text.
  std::string json{PrefInfo::DEFAULT_PLAYER_PASSED_DATA};
  std::string defaultUnlockedLevelsJson{DEFAULT_UNLOCKED_LEVELS_JSON};
  // Chapter descriptions per mode.
  std::vector<std::string> descriptionTexts_Normal, descriptionTexts_Hardest, descriptionTexts_Daily,
      descriptionTexts_Event;
  // Run-time values.
  std::vector<int> hardestModeUnlockedLevels;
  std::vector<std::string> hardestPlayerPassedTotal;
  std::vector<std::string> dailyPlayerPassedTotal;
  // Progress answers the app root changes; bound into PrefInfo while this is the Instance.
  ProgressSwitches progressSwitches;
  // Normal levels that are tutorials (a level adds itself the first time it is set up).
  std::vector<int>& tutorialLevelList = progressSwitches.tutorialLevelList;
  // Test switches: every level counts as finished / every level's hint as revealed.
  bool& TEST_MODE = progressSwitches.testMode;
  bool& TEST_MODE_HINT = progressSwitches.testModeHint;

  // A level start-up enters instead of staying in the menu (a development start); 0: none.
  GameMode startMode = GameMode::normal;
  int startLevel = 0;

  // Scene references.
  Handle<GameController> gameController;
  Handle<MessagePanel> messagePanel;
  MenuController* menuController = nullptr;              // the main menu, when the scene has one
  DailyChallengeManager* dailyChallengeManager = nullptr;  // when the scene has one
  std::vector<Handle<Panel>> panels;

  // Description of chapter `chapter` (1-based) of `mode`; empty for other modes.
  std::string GetDescriptionText(GameMode mode, int chapter) const;
  // Logs "DONE SETTING Data" and reads the hardest statistics from `value` (default `json`).
  void SetUpPlayerPassedData(std::string_view value);
  // Stores every mode's finished count as its unlocked count.
  void FetchTotalUnlockedLevel();
  // Shows a background picked at random. There are no background pictures: one of the scene
  // theme's backgrounds, drawn by the scene's Random, becomes the main camera's background.
  void ChangeBackGround();
  // From play (or start-up, `first`) to the main menu.
  void PrepareMenu(bool first);
  // From the menu into `levelData`.
  void ActiveGame(const LevelData& levelData);
  // Sets `levelData` up in the level-play controller.
  void PrepareGame(const LevelData& levelData);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Start-up steps 2 and 3: the thresholds and the hardest statistics from the progress store.
  void LoadCatalogueStatistics();
  // Cancels the come-back reminder and schedules it again.
  void RescheduleComeBackReminder();
  // The chained record of `level` in `mode` (from the DataLoader), or null.
  const LevelData* ChainedLevel(GameMode mode, int level) const;
};

}  // namespace inkleap
