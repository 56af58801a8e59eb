/*
 * Shared pieces for the cloud and account panels: a text field and a wide button in the HUD's
 * look, messages raised above other panels, and a switch for the HUD's input. The message and HUD
 * helpers reach their targets through global instances and do nothing when those are absent.
 */
#include "services/CloudPanelKit_internal.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "ui/MessagePanel.h"

namespace inkleap::cloudui {

namespace {

constexpr float FIELD_WIDTH = 360.0f;
constexpr float FIELD_HEIGHT = 54.0f;
constexpr float FIELD_PADDING = 16.0f;

}  // namespace

InputField& AddTextField(GameObject& card, std::string name, std::string hint, float top, const HudPalette& palette) {
  // `top` is a distance down from the card's top edge, hence the minus sign: 120 places the box at
  // y = -120.
  GameObject& box = AddRect(card, std::move(name), {0.5f, 1}, {0.5f, 1}, {0, -top}, {FIELD_WIDTH, FIELD_HEIGHT});
  Image& face = AddRounded(box, palette.quiet, 10.0f);
  face.SetRaycastTarget(true);
  InputField& field = box.AddComponent<InputField>();
  field.SetTargetGraphic(&face);
  LabelStyle style;
  style.size = 21;
  style.color = palette.textDark;
  style.horizontal = HorizontalAlign::Left;
  Text& label = AddLabel(box, "Text", "", style);
  // The label is inset by 16 on the left and right, leaving 328 of the 360 units for text.
  label.GetRectTransform().SetOffsets({FIELD_PADDING, 0}, {-FIELD_PADDING, 0});
  // Typed text must appear literally, so markup in it is not interpreted.
  label.SetRichText(false);
  field.label = &label;
  field.textColor = palette.textDark;
  field.hintColor = palette.textMuted;
  field.hint = std::move(hint);
  // Set last, once the label, colours and hint are in place, so the empty field starts out fully
  // configured.
  field.SetValue("");
  return field;
}

Button& AddWideButton(GameObject& card, std::string name, std::string label, Color face, Color lip, float bottom, float x,
                      Vec2 size) {
  ButtonLook look;
  look.face = face;
  look.lip = lip;
  look.label = std::move(label);
  look.labelSize = 22;
  return AddLipButton(card, std::move(name), look, {0.5f, 0}, {0.5f, 0}, {x, bottom}, size);
}

namespace {

MessagePanel* RaisedMessage() {
  MessagePanel* message = MessagePanel::Instance;
  if (!message) return nullptr;
  GameObject& object = message->GetGameObject();
  // Later siblings are drawn on top, so the message box moves to the last place: with 5 children
  // that is index 4. Without this, a panel created after it could cover it.
  if (GameObject* parent = object.Parent()) object.SetSiblingIndex(parent->ChildCount() - 1);
  return message;
}

}  // namespace

void ShowMessage(std::string_view header, std::string_view body, std::string_view footer) {
  if (MessagePanel* message = RaisedMessage()) {
    message->SetUp(header, body, footer);
    message->Active();
  }
}

void ShowConnectionMessage() {
  if (MessagePanel* message = RaisedMessage()) {
    message->Connection();
    message->Active();
  }
}

void HoldHud() {
  // canPress is a plain flag, not a count: after two holds a single ReleaseHud opens the input
  // again.
  if (GameController::Instance && GameController::Instance->ui) GameController::Instance->ui->canPress = false;
}

void ReleaseHud() {
  if (GameController::Instance && GameController::Instance->ui) GameController::Instance->ui->canPress = true;
}

}  // namespace inkleap::cloudui
