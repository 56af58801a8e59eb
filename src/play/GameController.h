#pragma once
// The level-play controller: sets a level up, hears its win, hands the win to the HUD's result
// wait, chooses what follows (next level, rating prompt, hardest-mode notice, end-of-content
// message, back to the menu) and counts retries towards the stuck prompt.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "play/ICleanable.h"
#include "play/IOnLevelFinished.h"
#include "progress/GameTypes.h"
#include "ui/IOnBack.h"

namespace inkleap {

class Collector;
class ConfirmPanel;
class DrawingManager;
class GameObject;
class GameUI;
class ITestPlayHost;
class Image;
class LevelGenerator;
class LevelMap;
class Scene;
class Transform;

// Runs one level; see the top of this file.
class GameController : public Component, public IOnLevelFinished, public ICleanable, public IOnBack {
 public:
  // The scene's one controller (the first created); null before it exists and after it is destroyed.
  inline static GameController* Instance = nullptr;

  // Retries before the stuck prompt at the start of a run.
  static constexpr int STUCK_RETRIES = 10;
  // Seconds before every level set-up.
  static constexpr float PREPARE_WAIT_SECONDS = 0.2f;
  // The retry allowance once the stuck prompt has been shown and not yet re-armed.
  static constexpr int STUCK_SHOWN = 1000000;
  // Frames per second asked of the engine.
  static constexpr int TARGET_FRAME_RATE = 60;
  // Preference keys (int) kept here: the player has rated; a rating prompt was shown at a step.
  static constexpr std::string_view RATE_KEY = "Rate";
  static constexpr std::string_view RATE_AT_35_KEY = "DidRateAtLevel_51";
  static constexpr std::string_view RATE_AT_111_KEY = "DidRateAtLevel_111";
  // The normal levels whose start asks for a rating (the first one's key says 51).
  static constexpr int RATE_LEVEL_FIRST = 35;
  static constexpr int RATE_LEVEL_SECOND = 111;

  // Builds the hidden "GameController" object with its "LevelGenerator" (one holder per mode,
  // named after the mode) and its "Collector" (four trigger boxes, tag "Collector", layer Goal).
  // The HUD, panels and drawing manager are the scene builder's to wire in.
  static GameController& Create(Scene& scene);

  // Scene references.
  GameUI* ui = nullptr;
  LevelGenerator* levelGenerator = nullptr;
  Collector* collector = nullptr;
  ConfirmPanel* confirmPanel = nullptr;
  DrawingManager* drawingManager = nullptr;
  Handle<Image> backGroundImage;
  Handle<GameObject> topPanelImage;
  // Tutorial overlays: `tut` over every level, the others over normal levels 4, 7, 10, 14, 18, 25.
  Handle<GameObject> tut, tutLv7, tutLv4, tutLv10, tutLv14, tutLv18, tutLv25;

  // The level being played; starts as level 0 of normal mode.
  LevelData selectedLevelData{0, GameMode::normal, nullptr};
  // The author's test-play that plays the level instead of the player (see ITestPlayHost), or null.
  ITestPlayHost* testHost = nullptr;
  // Level set-ups in this run.
  int playAttemp = 0;
  bool didShowStuck = false;
  // The back key may leave the level.
  bool canBack = true;
  // Retries left before the stuck prompt.
  int countHint = STUCK_RETRIES;
  int countTilAd = 5;
  // The player picked an option in the stuck prompt.
  bool isUsingHint = false;

  // Sets `levelData` up: clears strokes, builds the level's working copy, colours the background,
  // shows the tutorials, fills the ink, sets the HUD up.
  void SetUp(const LevelData& levelData);
  // Hides the level, cleans the HUD and the collector.
  void Clean() override;
  // Forwards the ink left to the HUD.
  void SetInk(float per);
  // The win.
  void OnFinished(LevelMap& levelMap, int totalStar) override;
  // The result panel's "next".
  void NextLevel();
  // Restarts the level (or opens the stuck prompt on the tenth retry of a run).
  void Retry();
  // Finishes the level with no medals (a skip), unless the attempt has already finished.
  void SkipLevel();
  // At every level start and win: once the stuck prompt has been shown, draws a fresh allowance of
  // retries for the current level and re-arms the prompt, so a player stuck again later is
  // offered help again (normal mode: 10-13 retries up to level 100, 13-15 up to 200, 14-18 above;
  // hardest 11-15; other modes 10-13).
  void CheckStuck();
  // The stuck prompt's buttons: the player took an option.
  void StopWaitingForStuckHintPanel() { isUsingHint = true; }
  // Shows the controller (sliding in) and registers it with the back stack.
  void Show();
  // Slides the controller out and hides it.
  void Hide();
  void Active();
  void Deactive();
  // Leaves the level for the menu (the HUD's back, the end of a mode, the hardest notice).
  void Close();
  // The back key while the level is on top.
  void OnBack() override;
  std::string_view ClassName() const override { return "GameController"; }
  // Sets `levelData` up through the app root.
  void PrepareGame(const LevelData& levelData);
  // Decides whether an interstitial is due; nothing in this version.
  void CheckAd() {}

  // The level map being played, or null.
  LevelMap* CurrentLevelMap() const;
  // The level after the current one can be played (its level file exists).
  bool HasNextLevel() const;
  // `levelData` has a level map (its file loads); callers check before leaving where they are.
  bool CanPlay(const LevelData& levelData);
  // `levelData` lies past the last level file of a mode that has some (opened by the menu: a day
  // that has come before its level was made, say).
  bool PastTheLastLevel(const LevelData& levelData) const;
  // The message box at the end of `mode`: more levels are on their way.
  void ShowEndOfMode(GameMode mode);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine WaitForPrepareGame(LevelData levelData);
  Routine WaitForRate();
  Routine WaitForConfirm();
  Routine WaitForStuckHIntPanel();
  Routine SlideIn();
  Routine SlideOut();
  Routine FinishNextFrame(int totalStar);
  // Steps of a win after the daily free hint: stuck check, progress, the HUD's result wait.
  void FinishWin(int totalStar, bool hideFreeHintNotice);
  // One hint for the daily challenge's first 3-medal win of a level.
  void GrantFreeHint();
  // Sound, flash and the prepare wait of the level now selected.
  void NextLevelTransition();
  // Back to the menu: through the app root, or on our own when the scene has none.
  void PrepareMenu();
  // Shows `object` when `shown`, hides it otherwise.
  static void SetShown(const Handle<GameObject>& object, bool shown);

  RoutineId slide_ = 0;
  // The next set-up restarts the level (the ink tutorial is not shown again).
  bool retrying_ = false;
};

}  // namespace inkleap
