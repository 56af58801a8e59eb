#pragma once
// The heads-up display over a level: the ink meter with its three medal marks, the goal counter,
// the level number, the mode name, the hint and skip buttons with their counts, retry and back,
// and the camera for tall daily levels. It owns the in-level input gate `canPress`: while it is
// false nothing can be drawn and the HUD's buttons do nothing. After a win it waits briefly and
// opens the result panel.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/graphics/Sprite.h"
#include "play/format/LevelEnums.h"
#include "progress/GameTypes.h"

namespace inkleap {

class CameraTarget;
class Canvas;
class GameObject;
class Image;
class LevelMap;
class Text;
class Transform;

// The in-level HUD; see the top of this file.
class GameUI : public Component {
 public:
  // Seconds between a win and the result panel.
  static constexpr float RESULT_WAIT_SECONDS = 0.7f;
  // Colour of the "MAX" label.
  static constexpr Color SLICE_TEXT_COLOR{0.9529412f, 0.54509807f, 0.12156863f, 1};
  // Tint of the star-box counter's icon in the halloween and ocean themes.
  static constexpr Color LIGHT_STAR_COLOR{1, 0.90588236f, 0.827451f, 1};

  // Texts.
  Handle<Text> totalInkText, totalStarText, totalMassText, hintButtonText, skipButtonText, currentLevelText,
      sliceModeText, modeNameText;
  // Images: the ink meter's two fills and its three medal marks.
  Handle<Image> inkAmountImage, inkAmount2Image;
  std::array<Handle<Image>, 3> starProgessImages;
  // Objects shown and hidden.
  Handle<GameObject> hintAmountPanel, skipAmountPanel, inkMedalHolder, bottomPanel, startPosPointer, endPosPointer;
  // The label over the ink meter that the max-slice effects move ("MAX").
  Handle<GameObject> sliceTextTransform;
  // The camera rig (found by name when not set).
  Handle<GameObject> camera;
  // The goal counters' icons, and the medal marks: lost (1) and still held (2).
  Sprite starSprite, boxSprite, medalSprite1, medalSprite2;

  // Where the max-slice effect takes the label, in its parent's frame, and its scale there.
  Vec2 toPos{-30.3f, 96.6f};
  Vec2 toScale{1.5f, 1.5f};
  // The label's own place and scale, captured on the first Clean.
  Vec2 defPos{};
  Vec2 defScale{1, 1};
  // The label's defaults have been captured.
  bool isInitSliceText = false;

  // The input gate.
  bool canPress = true;
  // HUD retries in a row.
  int retryCount = 0;
  // Last budget shown.
  int maxInk = 0;
  LevelData levelData;
  bool isUsingScroller = false;
  bool didShowMaxSlice = false;
  // The attempt is the first since entering from the menu.
  bool isFirstGame = true;
  // Set by the star box's camera target.
  CameraTarget* camTarget = nullptr;
  // Camera height as a fraction of the level's mapSize.
  float currentMapHeight = 0.0f;
  bool isMovingCamera = false;
  // The daily level's opening pan runs: the level holds still until it ends.
  bool isOpeningPan = false;
  int countWarning = 0;
  bool isPopping = false;
  bool stopWaiting = false;

  // At every level set-up.
  void SetUp(const LevelData& data);
  // After every ink change.
  void SetInk(float currentInk);
  // The goal counters of the modes (mode 4 uses mode 1's).
  void SetRequirement_Mode1(int maxInkValue, int currentStar, int totalStar, bool isSliceLimit);
  void SetRequirement_Mode2(int maxInkValue, float currentMass, int totalMass, BlockType type, bool isSliceLimit);
  void SetRequirement_Mode3(int maxInkValue, int currentBox, int totalZone, bool isSliceLimit);
  // Refreshes the hint and skip counts.
  void UpdateHintAndSkipInfo();
  // Shows the HUD sliding in from the right.
  void Show();
  // Slides it out to the right, then hides it (Deactive).
  void Hide();
  // Shows it at once.
  void Active();
  // Hides it; the next attempt counts as the first since the menu.
  void Deactive();
  // Before every level set-up: the gate open, the counts fresh, the pointers hidden, the label home,
  // the bottom panel above the banner when ads are on.
  void Clean();
  // Opens the result panel RESULT_WAIT_SECONDS after a win (after the ink tutorial closes).
  void WaitShowResult(int level, int totalStar);
  // Suppresses the result panel of the running wait.
  void StopWaitForResult();

  // Button handlers.
  void Retry();
  void Back();
  void BackToHome();
  void ShowHintPanel();
  void ShowSkipPanel();
  void Hint();
  void Skip();
  void HintStuck();
  // Label effects.
  void MaxWarning();
  void ShowMaxSlice();
  void UpdatePointer(Vec2 s, Vec2 e);
  // Camera height as a fraction of mapSize (0 = the start screen).
  void SetCamera(float rate);
  // Moves the camera toward `to` at speed 0.3, skippable by a touch.
  void SetCamera(Vec2 to);
  // Pans the camera up toward `toPos` (world units above the start screen), `speed` of the way a
  // frame; a touch ends it when `canSkip`. Ignored while a pan runs.
  void MoveCamera(Vec2 toPos, float speed, bool canSkip);
  // Grows `obj` a little and back; ignored while a pop runs.
  void Poppop(GameObject& obj);

 protected:
  void Start() override;

 private:
  LevelMap* CurrentLevelMap() const;
  GameObject* CameraRig();
  // The counter text of modes 1 and 3: pops when its text changes, then shows current/total.
  void ShowCount(Text& counter, std::string text);
  void CaptureLabel();
  Routine PopRoutine(Handle<GameObject> obj);
  Routine MoveCameraRoutine(Vec2 toPos, float speed, bool canSkip);
  // The daily level's opening: the goal at the bottom for a moment, then an eased pan up to the
  // start; a touch ends it. Real time, as the level is frozen meanwhile.
  Routine OpeningPan();
  Routine Slide(bool in);
  Routine ResultWait(int level, int totalStar);
  Routine MaxSliceRoutine();

  RoutineId slide_ = 0;
  RoutineId pan_ = 0;
};

// Builds the HUD "GameUI" on `canvas` (shown, filling it) and the two hint pointers in the world.
GameUI& CreateGameUI(Canvas& canvas);

}  // namespace inkleap
