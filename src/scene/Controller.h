#pragma once
// The app root: the game catalogue (modes, chapters, levels, names, unlock thresholds,
// congratulation lines, theme and background colours), start-up, and the switch between the
// main menu and play (ActiveGame into a level, PrepareMenu back out).
//
// Class-level queries work without an instance: the catalogue tables are fixed. Theme colours
// and the thresholds belong to the one Controller of the scene (Instance).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "progress/Catalogue.h"
#include "progress/GameTypes.h"
#include "scene/ThemeColors.h"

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

  // Modes with stored progress (normal .. ocean).
  static constexpr int TOTAL_MODE = Catalogue::TOTAL_MODE;
  // Theme and background index of the hardest mode, the daily challenge and the halloween event.
  static constexpr int hardestModeID = 35;
  static constexpr int dailyModeID = 36;
  static constexpr int halloweenModeID = 37;
  // This build's version number.
  static constexpr int versionCode = 47;
  // Wait between daily-challenge levels, hours; delay of the come-back reminder, minutes.
  static constexpr double dailyWaitTime = 24;
  static constexpr double remindPlayTime = 4320;
  // Mode display names, indexed by GameMode value.
  static constexpr std::array<std::string_view, TOTAL_MODE> chapterNames = {"NORMAL", "HARDEST", "DAILY",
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

  // Levels per chapter, chapters and levels of `mode`; 0 for a mode outside the catalogue.
  static int GetTotalLevelPerChapter(GameMode mode);
  static int GetTotalChapter(GameMode mode);
  static int GetTotalLevel(GameMode mode);
  // The 0-based chapter of `level` (1-based) in `mode`; 0 for a mode without chapters.
  static int ChapterOf(int level, GameMode mode);
  // Finished normal levels that open hardest chapter id + 1; 10000 without such an entry.
  static int GetHardestLevelModeUnlockedLevel(int id);
  // Replaces the thresholds by the integers parsed from `values`, in order.
  static void SetHardestLevelModeUnlockedLevel(const std::vector<std::string>& values);
  // The elements of the JSON array `json` as texts; on a parse failure logs "LOI DOC JSON: ..."
  // and returns those of `defaultValue`.
  static std::vector<std::string> GetValue(std::string_view json, std::string_view defaultValue);
  static int GetVersionCode() { return versionCode; }

  // Scene data: theme materials (entry c tints normal chapter c + 1 and names it; 35, 36 and 37
  // are the hardest, daily and halloween themes) and the background colours indexed alike.
  std::vector<PaletteEntry> themeMaterials;
  std::vector<Color> backGroundColors;
  // The default hardest-level statistics text and the default thresholds text.
  std::string json;
  std::string defaultUnlockedLevelsJson{DEFAULT_UNLOCKED_LEVELS_JSON};
  // Chapter descriptions per mode.
  std::vector<std::string> descriptionTexts_Normal, descriptionTexts_Hardest, descriptionTexts_Daily,
      descriptionTexts_Event;
  // Run-time values.
  std::vector<int> hardestModeUnlockedLevels;
  std::vector<std::string> hardestPlayerPassedTotal;
  std::vector<std::string> dailyPlayerPassedTotal;
  std::vector<int> tutorialLevelList;

  // Scene references.
  Handle<GameController> gameController;
  Handle<MessagePanel> messagePanel;
  MenuController* menuController = nullptr;              // the main menu, when the scene has one
  DailyChallengeManager* dailyChallengeManager = nullptr;  // when the scene has one
  std::vector<Handle<Panel>> panels;

  // Theme colour of `mode` (chapter 0).
  Color GetThemeColor(GameMode mode) const { return GetThemeColor(0, mode); }
  // normal: themeMaterials[chapter]; hardest [35]; challenge [36]; halloween [37]; others [0].
  Color GetThemeColor(int chapter, GameMode mode) const;
  // The same selection over backGroundColors.
  Color GetBackGroundColor(int chapter, GameMode mode) const;
  // Colour of theme material `index`; the first one for an index out of range.
  Color ThemeMaterialColor(int index) const;
  // The colour of colour class `type` (a BlockType value): theme material type - 1, or `none`
  // for class 0.
  Color ClassColor(int type, Color none) const;
  // Description of chapter `chapter` (1-based) of `mode`; empty for other modes.
  std::string GetDescriptionText(GameMode mode, int chapter) const;
  // Logs "DONE SETTING Data" and reads the hardest statistics from `value` (default `json`).
  void SetUpPlayerPassedData(std::string_view value);
  // Stores every mode's finished count as its unlocked count.
  void FetchTotalUnlockedLevel();
  // Shows a background picked at random.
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
};

}  // namespace inkleap
