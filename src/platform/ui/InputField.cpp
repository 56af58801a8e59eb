/*
 * Edits one UTF-8 string from the typed input of each update and mirrors it into the label. The
 * value and the focus flag are the only state kept here; changes to either end in Refresh, which
 * rebuilds the label's text and colour from both. Input is read only while focused.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Text.h"

namespace inkleap {

namespace {

// Characters of `utf8` (continuation bytes are not counted).
size_t Characters(const std::string& utf8) {
  // Continuation bytes look like 10xxxxxx, so the two bytes C3 A9 count as one character.
  size_t count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

constexpr const char* DOT = "\u2022";
constexpr const char* CARET = "|";

}  // namespace

void InputField::SetValue(std::string value) {
  value_ = std::move(value);
  Refresh();
}

void InputField::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  // focused_ is already true here, so a handler focusing this field again returns early.
  if (focused_ && onFocus) onFocus();
  Refresh();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  const InputState* input = GetScene().Services().Find<InputState>();
  if (!input || (input->TypedText().empty() && input->Erases() == 0)) return;
  // Erases apply before typed text: "ab" with one erase and "c" becomes "ac".
  for (int i = 0; i < input->Erases(); ++i) EraseLastUtf8(value_);
  for (char32_t c : DecodeUtf8(input->TypedText())) {
    // Control characters (a pasted line break, a tab) never enter a one-line field.
    if (c < 0x20 || c == 0x7F || Characters(value_) >= maxCharacters) continue;
    AppendUtf8(value_, c);
  }
  Refresh();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  focused_ = false;
  Refresh();
}

void InputField::Refresh() {
  Text* text = label.Get();
  if (!text) return;
  std::string shown;
  if (password) {
    for (size_t i = Characters(value_); i > 0; --i) shown += DOT;
  } else {
    shown = value_;
  }
  if (value_.empty() && !focused_) {
    text->SetText(hint);
    text->SetColor(hintColor);
    return;
  }
  text->SetText(focused_ ? shown + CARET : shown);
  text->SetColor(textColor);
}

}  // namespace inkleap
