#pragma once
// The panel the HUD's skip button opens: it offers to skip the level (finished with no medal),
// paid from the skip stock or, when that is empty, by a rewarded video (the use button then
// carries the video mark). While it is open the HUD's buttons do nothing; they come back when the
// panel has finished closing.

#include <string_view>

#include "platform/core/Handle.h"
#include "play/ICleanable.h"
#include "ui/Panel.h"

namespace inkleap {

class Canvas;
class GameObject;
class Text;

// See the top of this file.
class SkipPanel : public Panel, public ICleanable {
 public:
  // The scene's one panel (the first created), or null.
  inline static SkipPanel* Instance = nullptr;

  // The video mark on the use button, shown when the player has no skip.
  Handle<GameObject> watchVideoIcon;
  // The line telling the skips left.
  Handle<Text> stockText;

  // Registers with the back stack, opening sound, shows, fills.
  void Active() override;
  // Shows the video mark exactly when the stored skip total is 0 or less.
  void Init() override;
  // Tells the back stack the panel finished hiding, hides it and gives the HUD its buttons back.
  void Deactive() override;
  void Clean() override {}
  // The use button: with a video allowed or a skip in stock, closes and uses the HUD's skip.
  void UseSkip();
  std::string_view ClassName() const override { return "SkipPanel"; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Builds the hidden "SkipPanel" on `canvas` with its "UseSkip" and "Close" buttons.
SkipPanel& CreateSkipPanel(Canvas& canvas);

}  // namespace inkleap
