#pragma once
// The main menu: one mode at a time (normal, hardest, daily challenge or halloween) with its level
// grid in a vertical scroll view, the mode's medal total and finished count, the bottom buttons,
// the jump controls (top, current level, bottom), a background that follows the scrolled chapter,
// the free-spin countdown and the mode carousel. It slides out when a level is entered and in
// when the player comes back; it is the bottom of the back stack, and back opens the exit
// confirmation. Units are the menu's own: the menu rectangle is `menuWidth` units wide, scaled to
// the screen's width.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "play/DataLoader.h"
#include "play/ICleanable.h"
#include "progress/GameTypes.h"
#include "ui/IOnBack.h"

namespace inkleap {

class Animator;
class Canvas;
class ConnectionCheckUI;
class Exit;
class GameObject;
class Image;
class LevelButtonManager;
class Panel;
class RectTransform;
class ScrollRect;
class Text;

class MenuController : public Component, public IOnBack, public ICleanable {
 public:
  // The one menu (the first created), or null.
  inline static MenuController* Instance = nullptr;

  // Scroll height of one chapter, by mode (normal, hardest, daily, halloween).
  static constexpr std::array<float, 4> CHAPTER_HEIGHTS{525, 225, 600, 300};
  // Where a jump to chapter k lands: the chapters above it plus this (the title's height).
  static constexpr float CHAPTER_TARGET_OFFSET = 529.1f;
  // The free spin comes every this many seconds.
  static constexpr int SPIN_SECONDS = 1800;
  // Slide of the whole menu: off-stage x, and the overshoot it aims for, menu units.
  static constexpr float SLIDE_X = 500.0f;
  static constexpr float SLIDE_OVERSHOOT = 50.0f;
  // Per-frame shares of the slides and jumps.
  static constexpr float SLIDE_SHARE = 0.3f;
  static constexpr float TOP_SHARE = 0.3f;
  static constexpr float CURRENT_SHARE = 0.2f;
  static constexpr float BOTTOM_SHARE = 0.15f;
  static constexpr float BACKGROUND_SHARE = 0.05f;
  // At start-up the title shows this long before the list glides to the current level, seconds.
  static constexpr float TITLE_SECONDS = 1.2f;
  // A wheel notch scrolls this far; Page Up / Page Down a view less this overlap, menu units.
  static constexpr float WHEEL_STEP = 90.0f;
  static constexpr float PAGE_OVERLAP = 60.0f;

  // Configured (the scene's controls).
  Handle<LevelButtonManager> levelButtonManager;
  Handle<RectTransform> menuHolderTransform;  // the scroll content; its local y is the scroll offset
  Handle<RectTransform> rectTransform;        // the menu's rectangle
  Handle<ScrollRect> scrollView;
  Handle<Canvas> menuCanvas;
  Handle<GameObject> title;
  Handle<Text> totalMedalText, currentLevelText, timeText, timeText2, spinText;
  Handle<GameObject> waitButton, comingSoonPanel, timeObj, timeObj2, eventButtonsHolder;
  Handle<Image> backToTOpImage, toLevelImage, toBottomImage, backGroundImage;
  Handle<Animator> spinBtnAni;
  Handle<Exit> exit;
  Handle<Panel> upgradePanel;
  Handle<ConnectionCheckUI> connectionCheckUI;
  // The bottom buttons' labels, which follow the mode on show.
  Handle<Text> leftButtonText, rightButtonText;
  // The carousel: hardest, normal, daily; the big play button; the indicator under the middle.
  std::array<Handle<GameObject>, 3> modeButtons;
  Handle<Image> middleButton;
  Handle<GameObject> pointTransform;
  // Called when the upgrade panel is set up with a newer version (the shop's panel sets its text).
  std::function<void(int version)> onUpgradeAvailable;
  // Resets the spin wheel when a free spin becomes available (the spin wheel's hook).
  std::function<void()> onResetSpin;

  // State.
  GameMode currentSelectedMode = GameMode::normal;
  GameMode currentEvent = GameMode::normal;
  int currentLevel = 1;
  int currentChapter = 0;
  LevelData levelData;
  const std::vector<Data>* data = nullptr;
  std::array<Handle<GameObject>, 5> currentSelectedLevelButtons;
  float chapterHeight = CHAPTER_HEIGHTS[0];
  float topHeight = 0.0f;
  int current = -1;
  Color currentBackGroundColor = Color::White();
  Color shown{1, 1, 1, 1};
  Color hiden{1, 1, 1, 0.2f};
  int currentTime = SPIN_SECONDS;
  int totalMinutes = 30, totalSeconds = 0;
  bool isClosing = false;
  bool firstAppear = true;
  bool fromRight = false;
  bool canChange = true;
  int currentButtonIndex = 1;

  std::string_view ClassName() const override { return "MenuController"; }
  GameMode SelectedMode() const { return currentSelectedMode; }

  // Driven by the app root.
  void Clean() override { isClosing = false; }
  void Show();
  void Hide();
  void SetUp();
  void Active();
  void Deactive();
  // The spin wheel's calls.
  void SpinAvailable();
  void SpinNotAvailable();
  // Mode changes and the bottom buttons.
  void HotStart();
  void OpenHardestMode();
  void OpenDailyChallenge();
  void OpenHalloween();
  void Halloween();
  void SetActiveEvent(GameMode eventMode);
  void HardestMode() { OpenHardestMode(); }
  void DailyChallenge() { OpenDailyChallenge(); }
  void LeftButton();
  void MiddleButton();
  void RightButton();
  void BelowButton();
  // Jumps.
  void BackToTop();
  void ToCurrent();
  void GoToBottom();
  // The wait-for-more-levels button and the leaderboard.
  void LogWaiting();
  void ShowLeaderBoard();
  // Opens the upgrade panel once for a published `version` newer than this build.
  void CheckForUpdate(const std::string& version);
  // The carousel.
  void SelectModeButton(int index);
  void ScrollLeft();
  void ScrollRight();
  // The back key in the menu: the exit confirmation.
  void OnBack() override;

  // A level button tells the menu it is its mode's current level.
  void SetCurrentLevelButton(GameMode mode, GameObject& button);
  // The scroll offset now (0 at the top, growing downwards), menu units.
  float ScrollY() const;
  // The chapter the menu considers under view (-1 above the first).
  int ChapterUnderView() const { return current; }
  // The greyed three-digit finished count ("<color=#C0C0C0>00</color>7").
  static std::string PaddedCount(int finished);
  // A countdown as "MM:SS".
  static std::string ClockText(int minutes, int seconds);

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  // SetUpModeInfo: theme, current level, grids, medal total, wait button, finished count, marks.
  void SetUpModeInfo(GameMode mode);
  void PointHand();
  bool Online() const;
  void ShowNoConnection();
  void SwitchMode(GameMode mode, float height, bool slideGrid, bool slideFromRight);
  // The hardest mode or the daily challenge: the current level when it is on show already.
  void OpenOnlineMode(GameMode mode);
  void UpdateBottomButtons();
  // Scrolling (MenuScroll.cpp).
  void TrackScroll();
  void ReadScrollKeys();
  void SetScrollY(float y);
  float MaxScrollY() const;
  // Where ToCurrent scrolls to (none in a mode without levels), and whether the list is there.
  std::optional<float> CurrentLevelScrollY() const;
  bool ShowsCurrentLevel() const;
  // The ToCurrent scroll, without the press's analytics.
  void GlideToCurrent();
  // Opens the mode's current level as its button would; false when that button is not on show.
  bool PlayCurrentLevel();
  void StartJump(Routine routine);
  Routine JumpTo(float target, float share, float snap);
  Routine SlideIn();
  Routine SlideOut();
  // The countdown (MenuSpin.cpp).
  void GetTimeToSpin();
  // One second less; false once the countdown ran out (the spin is available).
  bool UpdateTime();
  void StartTick();
  void SetTime();
  void SetSpinReady();
  void SaveSpinTime();
  Routine Tick();
  // The carousel's rotations and tweens (MenuCarousel.cpp).
  Routine RotateLeft(int middle);
  Routine RotateRight(int middle);
  Routine Rotate(int middle, int comes, int leaves, int wraps, float side);
  Routine MoveToPosition(Handle<GameObject> t, Vec2 to);
  Routine Rescale(Handle<GameObject> t, Vec2 to);
  Routine ChangeToColor(Handle<GameObject> button, Color c);
  Routine TweenPlayButton(Color te);
  void ChooseDirection(int index);
  // Puts the carousel in its rest pose for `currentButtonIndex` and unlocks it: a rotation cut
  // short when the menu slid out can neither leave it crooked nor locked.
  void SnapCarousel();
  // Turns the carousel to the mode on show when another control changed the mode (the bottom
  // buttons, the offline fallback); a rotation under way follows it once it ends.
  void FollowModeOnCarousel();

  RoutineId jump_ = 0, slide_ = 0, tick_ = 0;
  bool inTick_ = false;  // UpdateTime runs inside the tick routine
};

}  // namespace inkleap
