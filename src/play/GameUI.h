#pragma once
// The heads-up display over a level: the ink meter with its three medal marks, the goal counter,
// the level number, the mode name, the hint and skip buttons with their counts, retry and back,
// and the camera for tall daily levels. It owns the in-level input gate `canPress`: while it is
// false nothing can be drawn and the HUD's buttons do nothing. After a win it waits briefly and
// opens the result panel.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "play/format/LevelEnums.h"
#include "progress/GameTypes.h"

namespace inkleap {

class CameraTarget;
class GameObject;
class Image;
class Text;
class Transform;

// The in-level HUD; see the top of this file.
class GameUI : public Component {
 public:
  // Seconds between a win and the result panel.
  static constexpr float RESULT_WAIT_SECONDS = 0.7f;

  // Texts.
  Handle<Text> totalInkText, totalStarText, totalMassText, hintButtonText, skipButtonText, currentLevelText,
      sliceModeText, modeNameText;
  // Images: the ink meter's two fills and its three medal marks.
  Handle<Image> inkAmountImage, inkAmount2Image;
  std::array<Handle<Image>, 3> starProgessImages;
  // Objects shown and hidden.
  Handle<GameObject> hintAmountPanel, skipAmountPanel, inkMedalHolder, bottomPanel, startPosPointer, endPosPointer;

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
  void Show();
  void Hide();
  void Active();
  void Deactive();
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
};

}  // namespace inkleap
