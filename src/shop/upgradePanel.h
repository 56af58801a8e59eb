#pragma once
// The update prompt: the main menu opens it once for a published version newer than this build.
// "TRY NOW" opens the game's page in the store; "LATER" only closes it.

#include "platform/core/Handle.h"
#include "retention/LevelInputHold.h"
#include "ui/Panel.h"

namespace inkleap {

class Canvas;
class Text;

class upgradePanel : public Panel {
 public:
  bool press = false;
  bool canPress = true;
  // The newer version announced.
  int versionCode = 0;
  // The line that names it.
  Handle<Text> versionText;

  // Remembers `versionCode` and writes it into the panel.
  void SetUp(int versionCode);
  void Init() override {}
  // Registered with the back key and shown.
  void Active() override;
  // Its two buttons.
  void TryNow();
  void Later();
  // The click sound, the closing animation, and the back stack popped.
  void Close() override;
  void Deactive() override;
  void Clean();
  bool IsActive() const { return Panel::IsActive(); }

  std::string_view ClassName() const override { return "upgradePanel"; }

 private:
  LevelInputHold input_;
};

// Builds the hidden prompt "upgradePanel" on `canvas`.
upgradePanel& CreateUpgradePanel(Canvas& canvas);

}  // namespace inkleap
