#pragma once
// A one-line text box of the editor's panels: a tap gives it the keyboard, typed characters go in
// at its end, Backspace takes the last one off, Enter (or a tap elsewhere) commits the text and
// Escape puts back what it held. One field holds the keyboard at a time.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace inkleap {

class GameObject;
class Text;

class TextField : public Component {
 public:
  // The field holding the keyboard, or null.
  static TextField* Focused();
  // Commits the focused field (a tap elsewhere, a shortcut that acts on the level).
  static void CommitFocused();
  // Puts back the focused field's text and lets go of the keyboard.
  static void CancelFocused();

  // Called with the text when it is committed and differs from what the field showed, or by Enter.
  std::function<void(const std::string&)> onCommit;
  Handle<Text> label;

  // Shows `text` (not while the field is being typed in).
  void SetValue(const std::string& text);
  const std::string& Value() const { return value_; }
  const std::string& Typed() const { return typed_; }
  void Focus();
  bool IsFocused() const { return Focused() == this; }

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Commit(bool always);
  void Cancel();
  void ShowText();

  std::string value_;
  std::string typed_;
};

// A field named `name` under `parent` filling it: a white rounded box with the text at its left.
TextField& AddTextField(GameObject& parent, std::string name, float textSize);

}  // namespace inkleap
