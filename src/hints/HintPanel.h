#pragma once
// The panel the HUD's hint button opens when the player has no hint left: it offers the hint for a
// rewarded video (its use button carries the video mark while the stock is empty) and shows the
// hint counter. While it is open the HUD's buttons do nothing; closing it, by its cross or the back
// key, gives them back.

#include <string_view>

#include "platform/core/Handle.h"
#include "play/ICleanable.h"
#include "ui/Panel.h"

namespace inkleap {

class Canvas;
class GameObject;
class HintRewardPanel;

// See the top of this file.
class HintPanel : public Panel, public ICleanable {
 public:
  // The scene's one panel (the first created), or null.
  inline static HintPanel* Instance = nullptr;

  // The video mark on the use button, shown when the player has no hint.
  Handle<GameObject> watchVideoIcon;
  // The counter on the card.
  Handle<HintRewardPanel> counter;

  // Opening sound, registers with the back stack, shows, fills.
  void Active() override;
  // Shows the video mark exactly when the stored hint total is 0 or less.
  void Init() override;
  // Its cross: gives the HUD its buttons back, click sound, Back(), pops the back stack.
  void Close() override;
  // The back key: gives the HUD its buttons back, then Back().
  void OnBack() override;
  void Clean() override {}
  // The use button: with a video allowed or a hint in stock, closes and uses the HUD's hint.
  void UseHint();
  std::string_view ClassName() const override { return "HintPanel"; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Builds the hidden "HintPanel" on `canvas` with its "UseHint" and "Close" buttons.
HintPanel& CreateHintPanel(Canvas& canvas);

}  // namespace inkleap
