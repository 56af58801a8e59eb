#pragma once
// The notice that a hardest-mode chapter has been unlocked, with "try now" and "later".

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "ui/IOnBack.h"

namespace inkleap {

class Canvas;
class Text;

// See the top of this file.
class ConfirmPanel : public Component, public IOnBack {
 public:
  Handle<Text> text;
  bool press = false;
  bool canPress = true;

  // The notice for hardest chapter phase + 1.
  void SetUp(int phase);
  void Active();
  // Closes, leaves the level and opens the hardest mode in the menu.
  void TryNow();
  void Later();
  void Close();
  void Back();
  void OnBack() override;
  std::string_view ClassName() const override { return "ConfirmPanel"; }
  void Deactive();
  bool IsActive() const;
  void Clean();

 private:
  bool closeStepAdded_ = false;
};

// Builds the hidden notice "ConfirmPanel" on `canvas`, with its "TryNow" and "Later" buttons.
ConfirmPanel& CreateConfirmPanel(Canvas& canvas);

}  // namespace inkleap
