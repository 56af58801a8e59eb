/*
 * Runs the notice that a chapter's hardest mode is open, and builds its card. SetUp fills in the
 * text, Active queues the panel on the back stack and shows it, and both buttons go through Close.
 * Closing takes two steps: Back starts the closing animation, and Deactive, handed over as a
 * callback, releases the back key and hides the object. CreateConfirmPanel assembles the card,
 * wires the buttons and leaves the panel hidden until Active.
 */
#include "ui/ConfirmPanel.h"

#include <string>

#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameController.h"
#include "play/GameUIKit.h"
#include "scene/Controller.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"
#include "ui/Panel.h"

namespace inkleap {

namespace {

constexpr Vec2 CARD_SIZE{420, 420};
// Two of these with the 16 gap set below take 170 + 16 + 170 = 356 of the card's 420, leaving 32
// on each side.
constexpr Vec2 BUTTON_SIZE{170, 62};

}  // namespace

// `phase` counts from 0 while the text counts from 1, so phase 0 reads "chapter 1".
void ConfirmPanel::SetUp(int phase) {
  if (Text* t = text.Get()) {
    t->SetText("<color=#F94141>Hardest Mode\n<size=24  >chapter " + std::to_string(phase + 1) +
               "</size></color>\n<size=13>has been unlocked</size>");
  }
}

void ConfirmPanel::Active() {
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  GetGameObject().SetActive(true);
}

void ConfirmPanel::TryNow() {
  Close();
  if (GameController* game = GameController::Instance; game && game->GetGameObject().ActiveSelf()) game->Close();
  if (Controller::Instance && Controller::Instance->menuController) {
    Controller::Instance->menuController->HardestMode();
    Controller::Instance->menuController->BackToTop();
  }
}

void ConfirmPanel::Later() { Close(); }

void ConfirmPanel::Close() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::clickSFX, 1);
  Back();
  // Passing false pops the panel without calling OnBack, which would start the closing a second
  // time.
  if (BackButton::Instance) BackButton::Instance->Back(false);
}

void ConfirmPanel::Back() {
  Panel::PlayClose(GetGameObject(), closeStepAdded_, [this] { Deactive(); });
}

// The back key takes this path: BackButton::Back pops the listener itself after this call, so only
// the closing is started here, without the click sound.
void ConfirmPanel::OnBack() { Back(); }

void ConfirmPanel::Deactive() {
  if (BackButton::Instance) BackButton::Instance->Done();
  GetGameObject().SetActive(false);
}

bool ConfirmPanel::IsActive() const { return GetGameObject().ActiveSelf(); }

void ConfirmPanel::Clean() {
  press = false;
  canPress = true;
}

ConfirmPanel& CreateConfirmPanel(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  const PanelFrame frame = AddPanelFrame(canvas.GetGameObject(), "ConfirmPanel", CARD_SIZE, palette);
  ConfirmPanel& panel = frame.panel->AddComponent<ConfirmPanel>();

  AddIcon(AddRect(*frame.card, "Icon", {0.5f, 1}, {0.5f, 1}, {0, -28}, {96, 96}), "hardest", Color::White());
  LabelStyle style;
  style.size = 34;
  style.color = palette.textDark;
  style.face = FontFace::Heading;
  style.bold = true;
  Text& notice = AddLabel(*frame.card, "Text", "", style);
  notice.GetRectTransform().SetOffsets({24, 104}, {-24, -136});
  notice.SetLineSpacing(1.1f);
  panel.text = &notice;

  ButtonLook tryNow;
  tryNow.face = palette.danger;
  tryNow.lip = palette.dangerShade;
  tryNow.label = "TRY NOW";
  Button& tryButton = AddLipButton(*frame.card, "TryNow", tryNow, {0.5f, 0}, {1, 0}, {-8, 26}, BUTTON_SIZE);
  ButtonLook later;
  later.face = palette.quiet;
  later.lip = palette.quietShade;
  later.content = palette.textDark;
  later.label = "LATER";
  Button& laterButton = AddLipButton(*frame.card, "Later", later, {0.5f, 0}, {0, 0}, {8, 26}, BUTTON_SIZE);
  // The click handlers hold a handle, not a reference, so a click after the panel is destroyed
  // does nothing.
  const Handle<ConfirmPanel> handle(&panel);
  tryButton.AddOnClick([handle] { if (handle) handle->TryNow(); });
  laterButton.AddOnClick([handle] { if (handle) handle->Later(); });

  AddFrameAnimator(frame);
  frame.panel->SetActive(false);
  return panel;
}

}  // namespace inkleap
