#pragma once
// The present of the gift box: an overlay (PresentBox) over the screen with a wrapped present
// (PresentBox2) on it. The prize is granted the moment the present is set up; a tap unwraps it:
// the box shakes and bursts with fireworks, the prize shows, and the overlay closes.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "results/PrizeType.h"
#include "ui/Panel.h"

namespace inkleap {

class Canvas;
class GameObject;
class Image;
class PresentBox2;
class Text;

class PresentBox : public Panel {
 public:
  // The one overlay (the first created), or null.
  inline static PresentBox* Instance = nullptr;

  // The present, at child 1, grandchild 0 of the overlay.
  Handle<PresentBox2> presentBox;
  // The canvases it can be shown on.
  Handle<GameObject> canvasMenuTransform, canvasGameTransform;

  void Init() override;
  // Sets the present up with `amount` of `type` (granting it) and shows the overlay on the menu's
  // canvas or the play screen's.
  void SetUp(int amount, PrizeType type, bool isFromMenu);
  // Fires the overlay's closing animation.
  void Close() override;
  // An unopened present is opened by the back key too.
  void OnBack() override;

  std::string_view ClassName() const override { return "PresentBox"; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class PresentBox2 : public Component {
 public:
  // Seconds of the unwrapping shake, and how long the prize shows before the overlay closes.
  static constexpr float SHAKE_SECONDS = 0.45f;
  static constexpr float SHOW_SECONDS = 1.4f;

  Handle<PresentBox> presentBox;
  Handle<Text> rewardText;
  Handle<Image> rewardIconImage;
  // Icons by PrizeType.
  std::array<std::string, 4> rewardIconSprites{"hint", "skip", "coin", "spin_wheel"};
  // The wrapped box and the unwrapped prize.
  Handle<GameObject> wrapped, prize;
  // Opened (the tap came).
  bool opened = false;

  // Shows `amount` of `type` and grants it.
  void Set(int amount, PrizeType type);
  void Active();
  void Deactive();
  // The tap on the present.
  void OpenPresent();
  // The unwrapping's burst: fireworks and the unboxing sound.
  void ShowReward();
  // The unwrapping ended: the overlay closes.
  void DoneUnboxing();

 private:
  Routine Unwrap();
};

// Builds the hidden overlay "PresentBox" on `canvas`.
PresentBox& CreatePresentBox(Canvas& canvas);

}  // namespace inkleap
