#pragma once
// The spin wheel: eight prize segments, a free spin every 30 minutes (the countdown lives in the
// main menu) and one more spin for each rewarded video watched. A spin speeds up, runs at full
// speed for a random 1 to 3 seconds, slows down at a random rate and stops; the segment under the
// pointer is granted through the reward presenter. The motion runs on time (WheelMotion), so the
// frame rate never changes the prize.

#include <array>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "retention/Prize.h"
#include "retention/WheelMotion.h"
#include "retention/LevelInputHold.h"
#include "ui/Panel.h"

namespace inkleap {

class Button;
class Canvas;
class Image;
class RectTransform;
class Transform;

class DailySpin : public Panel {
 public:
  // The one wheel (the first created), or null.
  inline static DailySpin* Instance = nullptr;

  // Seconds between the tap on the spin button and the wheel's start.
  static constexpr float START_DELAY_SECONDS = 0.34f;
  // Ranges of the seconds at full speed and of the slow-down rate, drawn at the tap.
  static constexpr float MIN_FULL_SPEED_SECONDS = 1.0f, MAX_FULL_SPEED_SECONDS = 3.0f;
  static constexpr float MIN_RATE = 0.85f, MAX_RATE = 1.1f;
  // The spin button's colours: ready (252, 96, 99) and spent (grey 0.7).
  static constexpr Color READY_COLOR{0.9882353f, 0.3764706f, 0.3882353f, 1.0f};
  static constexpr Color SPENT_COLOR{0.7f, 0.7f, 0.7f, 1.0f};
  // Their lips, a shade darker.
  static constexpr Color READY_LIP{0.78f, 0.2f, 0.25f, 1.0f};
  static constexpr Color SPENT_LIP{0.55f, 0.55f, 0.57f, 1.0f};

  Handle<Button> spinBtn, moreSpinBtn;
  // The spin button's face and lip, tinted ready or spent.
  Handle<Image> spinBtnImage, spinBtnLip;
  // The rotating wheel (its z rotation is the wheel's position) and the parent of its slots.
  Handle<RectTransform> wheelTransform;
  Handle<RectTransform> content;
  // One prize per segment, in slot order.
  std::vector<Prize> prizes;
  // Icons by PrizeType.
  std::array<std::string, 4> iconSprites{"hint", "skip", "coin", "spin_wheel"};
  // The pointer that pegs flick, and its length from pivot to tip over the tip's distance from
  // the wheel's centre.
  Handle<RectTransform> handle;
  float pointerLever = 0.3f;
  // The spin running was paid for by a video.
  bool isUseAds = false;
  bool isSpinning = false;
  // Drawn at each tap: seconds at full speed and the slow-down rate.
  float check2Timer = 1.0f;
  float rate = 1.0f;
  // The segment last entered.
  int lastBlock = -1;
  // The spin button works.
  bool canSpin = false;

  void Init() override;
  // The menu's spin button: music paused, registered with the back key, shown.
  void Active() override;
  // Closed (its button, or the back key), music back.
  void Close() override;
  void OnBack() override;
  // The spin button.
  void Spin();
  // The more-spin button: one spin for a rewarded video.
  void GetMoreSpin();
  // The video was watched: one spin at once.
  void OnGetMoreSpin();
  // The menu's countdown made a free spin available.
  void ResetSpin();
  // The wheel stopped: grants the segment under the pointer.
  void OnSpinSucceed();

  // The segment the last spin stopped on (-1 before the first).
  int LastPrizeIndex() const { return lastPrize_; }
  // The motion (for tests and the pointer).
  const WheelMotion& Motion() const { return motion_; }

  // Hides the panel and gives the level its input back.
  void Deactive() override;

  std::string_view ClassName() const override { return "DailySpin"; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  LevelInputHold input_;
  // Lays the prizes out on the slots of `content`.
  void ShowPrizes();
  void StartTurning();
  void ShowWheel();
  // The free spin is used: the menu's countdown starts.
  void FreeSpinUsed();
  void SetSpinButton(bool ready);

  WheelMotion motion_;
  int lastPrize_ = -1;
  // A video spin watched while the wheel turned: it spins once this one ends.
  bool videoSpinOwed_ = false;
};

// Builds the hidden panel "DailySpin" on `canvas` with its wheel of `prizes`.
DailySpin& CreateDailySpin(Canvas& canvas, std::vector<Prize> prizes);

}  // namespace inkleap
