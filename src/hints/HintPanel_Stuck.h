#pragma once
// The stuck prompt: after many retries of a level the level-play controller offers help, a hint
// or a skip; each choice carries the video mark when its stock is empty. The controller waits
// while the prompt is shown and restarts the level when it closes without a choice.

#include <string_view>

#include "platform/core/Handle.h"
#include "play/ICleanable.h"
#include "ui/Panel.h"

namespace inkleap {

class Canvas;
class GameObject;

// See the top of this file.
class HintPanel_Stuck : public Panel, public ICleanable {
 public:
  // The scene's one panel (the first created), or null.
  inline static HintPanel_Stuck* Instance = nullptr;

  // The video marks of the hint and the skip choice.
  Handle<GameObject> watchVideoIcon_Hint;
  Handle<GameObject> watchVideoIcon_Skip;

  // Click sound, registers with the back stack, shows, fills, opening sound.
  void Active() override;
  // Shows each video mark exactly when its stored total is 0 or less.
  void Init() override;
  void Clean() override {}
  // The choices: close, tell the controller a choice was made, use the HUD's hint or skip.
  void ShowHint();
  void Skip();
  std::string_view ClassName() const override { return "HintPanel_Stuck"; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Builds the hidden "HintPanel_Stuck" on `canvas` with its "ShowHint", "Skip" and "Close" buttons.
HintPanel_Stuck& CreateHintPanel_Stuck(Canvas& canvas);

}  // namespace inkleap
