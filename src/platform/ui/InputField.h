#pragma once
// A one-line text field: tapped, it takes the keyboard (typed text and Backspace, from the
// window's text input or a script's `type`) until another field takes it or it is let go. Its
// label shows the text (dots for a password), or a grey hint while empty, and a caret while it
// has the keyboard.

#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Selectable.h"

namespace inkleap {

class Text;

class InputField : public Selectable {
 public:
  // The label that shows the field (usually a child Text).
  Handle<Text> label;
  // Shown in `hintColor` while the field is empty.
  std::string hint;
  Color textColor = Color::FromRgb(0x33304D);
  Color hintColor = Color::FromRgb(0x9A9AAA);
  // Longest text, in characters.
  size_t maxCharacters = 64;
  // Shows a dot for each character.
  bool password = false;
  // Runs when the field takes the keyboard (its owner lets the other fields go).
  std::function<void()> onFocus;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  bool Focused() const { return focused_; }
  void SetFocused(bool focused);

 protected:
  void OnTap() override { SetFocused(true); }
  void Update() override;
  void OnDisable() override;

 private:
  void Refresh();

  std::string value_;
  bool focused_ = false;
};

}  // namespace inkleap
