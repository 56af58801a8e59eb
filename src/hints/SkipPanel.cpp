/*
 * Asks before a level is skipped, and passes a confirmed skip to the HUD without touching the
 * stock itself. Opening fills the stock line and the video mark from one reading of the stored
 * total. The HUD's canPress is set again in Deactive, at the end of hiding, rather than when
 * closing begins.
 */
#include "hints/SkipPanel.h"

#include <string>

#include "hints/HintManager.h"
#include "hints/HintPanelKit_internal.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "play/GameUI.h"
#include "progress/PrefInfo.h"
#include "ui/BackButton.h"

namespace inkleap {

void SkipPanel::Awake() {
  // The first panel keeps the pointer; a later one does not replace it.
  if (!Instance) Instance = this;
}

void SkipPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SkipPanel::Active() {
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  hints::Play(SFX::popUpOpen);
  Show();
  Init();
}

void SkipPanel::Init() {
  // Read once so the mark and the text agree: 3 gives "Skips left: 3" and no mark, while 0 or less
  // gives the video text and the mark.
  const int skips = PrefInfo::GetTotalSkip();
  if (GameObject* mark = watchVideoIcon.Get()) mark->SetActive(skips <= 0);
  if (Text* text = stockText.Get()) {
    text->SetText(skips > 0 ? "Skips left: " + std::to_string(skips) : "No skips left: watch a video");
  }
}

void SkipPanel::Deactive() {
  Panel::Deactive();
  // Comes after the base call, so the panel is hidden before the HUD takes presses again.
  hints::EnableHud();
}

void SkipPanel::UseSkip() {
  if (IsClosing()) return;
  const bool video = HintManager::Instance && HintManager::Instance->canWatchAd;
  // With no skip in stock and no video allowed, the card simply stays open.
  if (!video && PrefInfo::GetTotalSkip() <= 0) return;
  Close();
  if (GameUI* hud = hints::Hud()) hud->Skip();
}

SkipPanel& CreateSkipPanel(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  hints::OfferCard card = hints::AddOfferCard(canvas, "SkipPanel", "skip", palette.secondary, "SKIP LEVEL?",
                                              "Go on to the next level.\nThis one ends with no medal.",
                                              palette);
  GameObject& face = *card.frame.card;
  SkipPanel& panel = card.frame.panel->AddComponent<SkipPanel>();
  LabelStyle stock;
  stock.size = 20;
  stock.color = palette.textDark;
  stock.bold = true;
  // Created empty because Init writes the text at each opening. It spans 122 to 156 above the
  // card's bottom, clear of the button's top at 100 and the body's end at 172.
  panel.stockText = &AddPlacedLabel(face, "Stock", "", stock, {0.5f, 0}, {0.5f, 0}, {0, 122}, {360, 34});

  ButtonLook use;
  use.face = palette.secondary;
  use.lip = palette.secondaryShadow;
  use.icon = "skip";
  use.label = "SKIP";
  Button& button = AddLipButton(face, "UseSkip", use, {0.5f, 0}, {0.5f, 0}, {0, 30}, hints::WIDE_BUTTON);
  panel.watchVideoIcon = &hints::AddVideoMark(button, palette);

  const Handle<SkipPanel> self(&panel);
  button.AddOnClick([self] {
    if (self) self->UseSkip();
  });
  card.close->AddOnClick([self] {
    if (self) self->Close();
  });
  card.frame.panel->SetActive(false);
  return panel;
}

}  // namespace inkleap
