/*
 * Offers a hint on a card and hands the player's choice on to the HUD. Opening refreshes the video
 * mark and counter from the stored total; the use button closes the card before calling the HUD's
 * Hint, and this code takes nothing from the stock itself. Both ways of closing first set the
 * HUD's canPress again.
 */
#include "hints/HintPanel.h"

#include "hints/HintManager.h"
#include "hints/HintPanelKit_internal.h"
#include "hints/HintRewardPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "play/GameUI.h"
#include "progress/PrefInfo.h"
#include "ui/BackButton.h"

namespace inkleap {

void HintPanel::Awake() {
  // A second panel leaves the first in place, and OnDestroy clears the pointer only for the panel
  // that holds it.
  if (!Instance) Instance = this;
}

void HintPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void HintPanel::Active() {
  Panel::Active();
  Init();
}

void HintPanel::Init() {
  if (GameObject* mark = watchVideoIcon.Get()) mark->SetActive(PrefInfo::GetTotalHint() <= 0);
  // Runs after Panel::Active has shown the card, since UpdateHint pulses only on an active
  // counter.
  if (HintRewardPanel* c = counter.Get()) c->UpdateHint(std::to_string(PrefInfo::GetTotalHint()));
}

void HintPanel::Close() {
  // A repeated click while the card is closing must not start a second close.
  if (IsClosing()) return;
  hints::EnableHud();
  Panel::Close();
}

void HintPanel::OnBack() {
  if (IsClosing()) return;
  hints::EnableHud();
  Panel::OnBack();
}

void HintPanel::UseHint() {
  if (IsClosing()) return;
  const bool video = HintManager::Instance && HintManager::Instance->canWatchAd;
  if (!video && PrefInfo::GetTotalHint() <= 0) return;
  // Closing first means canPress is already true when Hint runs.
  Close();
  if (GameUI* hud = hints::Hud()) hud->Hint();
}

HintPanel& CreateHintPanel(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  hints::OfferCard card = hints::AddOfferCard(canvas, "HintPanel", "hint", palette.medalGold, "NEED A HINT?",
                                              "You are out of hints.\nWatch a video to see the solution.",
                                              palette);
  GameObject& face = *card.frame.card;
  HintPanel& panel = card.frame.panel->AddComponent<HintPanel>();
  // The offset is from the card's centre: 146 - 230 = -84, which is 146 above the bottom edge. At
  // 52 high the counter spans 120 to 172, between the button's top at 100 and the text's bottom at
  // 172.
  panel.counter = &CreateHintRewardPanel(face, {0, 146 - hints::CARD_SIZE.y * 0.5f});

  ButtonLook use;
  use.face = palette.medalGold;
  use.lip = palette.medalGoldShade;
  use.content = palette.textDark;
  use.icon = "hint";
  use.label = "SHOW HINT";
  Button& button = AddLipButton(face, "UseHint", use, {0.5f, 0}, {0.5f, 0}, {0, 30}, hints::WIDE_BUTTON);
  panel.watchVideoIcon = &hints::AddVideoMark(button, palette);

  const Handle<HintPanel> self(&panel);
  button.AddOnClick([self] {
    if (self) self->UseHint();
  });
  card.close->AddOnClick([self] {
    if (self) self->Close();
  });
  card.frame.panel->SetActive(false);
  return panel;
}

}  // namespace inkleap
