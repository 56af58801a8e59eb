#pragma once
// The general message box and its sub-panels: a message (header, body, footer), the connection
// notice, the first-level, ink and drop-mass tutorials, the slice tutorial and the congratulation.
// Shown over a level it takes the HUD's input away until it closes.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "ui/IOnBack.h"

namespace inkleap {

class Canvas;
class GameObject;
class GameUI;
class Image;
class Text;

// See the top of this file.
class MessagePanel : public Component, public IOnBack {
 public:
  // The scene's one message box (the first created), or null.
  inline static MessagePanel* Instance = nullptr;

  Handle<Text> header, body, footer, header2, body2, footer2, sliceText, massText;
  Handle<GameObject> messagePanel, tutPanel, congratPanel, mode2TutPanel, mode1TutPanel, connectionPanel, inkPanel,
      colorTut;
  Handle<Image> blockImage, blockImage2;

  // Fills the message and shows the message sub-panel only.
  void SetUp(std::string_view headerText, std::string_view bodyText, std::string_view footerText);
  // Registers with the back stack, shows the box and takes the HUD's input.
  void Active();
  // Its close button: gives the HUD its input back, click sound, Back(), pops the stack.
  void Close();
  // Fires the closing animation, whose end hides the box.
  void Back();
  // The back key: like Close, without popping (the stack pops itself).
  void OnBack() override;
  std::string_view ClassName() const override { return "MessagePanel"; }
  // Tells the back stack the box finished hiding and hides it.
  void Deactive();
  void Clean() {}

  // Sub-panel selectors: each shows one sub-panel and hides the others.
  void Connection();
  void Mode1Tut();
  void MaxSliceTUt(int current, int max);
  void InkTut();
  void Congrat();
  void Mode2Tut(int max, Color c);
  void ColorTut() {}
  // The ink tutorial is shown.
  bool isInkActive() const;
  // The box is shown.
  bool IsActive() const;

  // "#RRGGBBAA".
  static std::string HexConverter(Color c);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Shows `shown` and hides the other sub-panels (colorTut too unless `keepColorTut`).
  void ShowOnly(const Handle<GameObject>& shown, bool keepColorTut = false);
  // Moves sliceText into the "SliceSlot" of `subPanel`, at the size that sub-panel shows it.
  void MoveSliceText(const Handle<GameObject>& subPanel, float fontSize);
  static GameUI* Hud();

  bool closeStepAdded_ = false;
  // Back() ran and the box has not hidden yet.
  bool closing_ = false;
};

// Builds the hidden message box "MessagePanel" on `canvas`, with every sub-panel and its "Close" button.
MessagePanel& CreateMessagePanel(Canvas& canvas);

}  // namespace inkleap
