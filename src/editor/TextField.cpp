/*
 * Routes typing to one text field at a time through the shared `focused` pointer. Focus starts an
 * edit by copying `value_` into `typed_`, and Update then changes only `typed_`. Commit copies it
 * back and may call onCommit, while Cancel throws it away. Disabling a focused field cancels, so
 * its half-typed text is not reported.
 */
#include "editor/TextField.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameUIKit.h"

namespace inkleap {

namespace {

TextField* focused = nullptr;

constexpr Color FIELD_FACE = Color::FromRgb(0xFFFFFF);
// The field's edge, so a field reads as one on a white card too.
constexpr Color FIELD_RIM = Color::FromRgb(0xC4C8D6);
constexpr float FIELD_RIM_WIDTH = 1.5f;
constexpr Color FIELD_TEXT = Color::FromRgb(0x33304D);
// Where typing shows it goes.
constexpr const char* CARET = "|";

// Takes the last UTF-8 character off `text`.
void PopCharacter(std::string& text) {
  // Continuation bytes (10xxxxxx) go first, then the lead byte ends the loop: for C3 A9 it removes
  // A9, then C3, and stops.
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

TextField* TextField::Focused() { return focused; }

void TextField::CommitFocused() {
  if (focused) focused->Commit(false);
}

void TextField::CancelFocused() {
  if (focused) focused->Cancel();
}

void TextField::SetValue(const std::string& text) {
  value_ = text;
  // During an edit only `value_` changes, so the typing survives and a later commit or cancel
  // works against the new value.
  if (!IsFocused()) typed_ = text;
  ShowText();
}

void TextField::Focus() {
  if (focused == this) return;
  CommitFocused();
  focused = this;
  typed_ = value_;
  ShowText();
}

void TextField::Update() {
  if (!IsFocused()) return;
  const InputState* input = GetScene().Services().Find<InputState>();
  if (!input) return;
  bool changed = false;
  // Backspaces beyond this frame's own typing take characters off what was there.
  for (int i = 0; i < input->Erases() && !typed_.empty(); ++i) {
    PopCharacter(typed_);
    changed = true;
  }
  for (char c : input->TypedText()) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
    // dropped with the control codes.
    if (static_cast<unsigned char>(c) >= 0x20) {
      typed_ += c;
      changed = true;
    }
  }
  if (changed) ShowText();
  // Enter is an answer even when nothing was typed (a dialog's offered name).
  if (input->KeyPressed(keys::ENTER)) Commit(true);
  if (input->KeyPressed(keys::TAB)) Commit(false);
}

void TextField::Commit(bool always) {
  if (focused != this) return;
  // Focus and `value_` are settled before onCommit runs, so the callback sees a finished edit and
  // may focus another field.
  focused = nullptr;
  const bool changed = typed_ != value_;
  value_ = typed_;
  ShowText();
  if ((changed || always) && onCommit) onCommit(value_);
}

void TextField::Cancel() {
  if (focused != this) return;
  focused = nullptr;
  typed_ = value_;
  ShowText();
}

void TextField::ShowText() {
  if (Text* text = label.Get()) text->SetText(IsFocused() ? typed_ + CARET : value_);
}

void TextField::OnDisable() {
  if (focused == this) Cancel();
}

void TextField::OnDestroy() {
  // Clears only the pointer, so Focused() does not return a destroyed field; the label is not
  // touched.
  if (focused == this) focused = nullptr;
}

TextField& AddTextField(GameObject& parent, std::string name, float textSize) {
  GameObject& box = AddFill(parent, std::move(name));
  AddRounded(box, FIELD_RIM, 8.0f).SetRaycastTarget(true);
  GameObject& face = AddFill(box, "Face");
  face.GetComponent<RectTransform>()->Stretch(FIELD_RIM_WIDTH);
  // The face ignores raycasts, leaving taps to the box that carries the button. Its radius is 8 -
  // 1.5 = 6.5, which keeps the rim even at the corners.
  AddRounded(face, FIELD_FACE, 8.0f - FIELD_RIM_WIDTH).SetRaycastTarget(false);
  Button& button = box.AddComponent<Button>();
  TextField& field = box.AddComponent<TextField>();
  LabelStyle style{.size = textSize, .color = FIELD_TEXT, .horizontal = HorizontalAlign::Left};
  Text& text = AddLabel(box, "Text", "", style);
  text.GetRectTransform().Stretch(6.0f);
  text.SetBestFit(true, 9.0f);
  field.label = &text;
  const Handle<TextField> self(&field);
  button.AddOnClick([self] {
    if (TextField* f = self.Get()) f->Focus();
  });
  return field;
}

}  // namespace inkleap
