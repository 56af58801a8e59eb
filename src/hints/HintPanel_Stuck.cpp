/*
 * Offers a hint or a skip to a player who keeps retrying, and passes the choice to the HUD. Both
 * choices follow one path: close the card, tell the controller to stop waiting, then call the
 * HUD's Hint or Skip. The cross takes just the first step, so the controller's wait is left to run
 * its course. The stock is read here for the video marks alone, not to decide whether a choice is
 * allowed.
 */
#include "hints/HintPanel_Stuck.h"

#include "hints/HintPanelKit_internal.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "progress/PrefInfo.h"
#include "ui/BackButton.h"

namespace inkleap {

void HintPanel_Stuck::Awake() {
  if (!Instance) Instance = this;
}

void HintPanel_Stuck::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void HintPanel_Stuck::Active() {
  hints::Play(SFX::clickSFX);
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  Show();
  // Refilled at each opening, because the totals may have changed since the last one.
  Init();
  hints::Play(SFX::popUpOpen);
}

void HintPanel_Stuck::Init() {
  if (GameObject* mark = watchVideoIcon_Hint.Get()) mark->SetActive(PrefInfo::GetTotalHint() <= 0);
  if (GameObject* mark = watchVideoIcon_Skip.Get()) mark->SetActive(PrefInfo::GetTotalSkip() <= 0);
}

void HintPanel_Stuck::ShowHint() {
  // The first choice wins: once the card is closing, a click on either button is ignored.
  if (IsClosing()) return;
  hints::Play(SFX::clickSFX);
  Close();
  // Without this call the controller would treat the closing as no choice and restart the level
  // under the hint.
  if (GameController::Instance) GameController::Instance->StopWaitingForStuckHintPanel();
  if (GameUI* hud = hints::Hud()) hud->Hint();
}

void HintPanel_Stuck::Skip() {
  if (IsClosing()) return;
  hints::Play(SFX::clickSFX);
  Close();
  // As in ShowHint, the wait has to end before the HUD acts, or the restart would compete with the
  // skip.
  if (GameController::Instance) GameController::Instance->StopWaitingForStuckHintPanel();
  if (GameUI* hud = hints::Hud()) hud->Skip();
}

HintPanel_Stuck& CreateHintPanel_Stuck(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  hints::OfferCard card = hints::AddOfferCard(canvas, "HintPanel_Stuck", "snail", palette.primary, "STUCK?",
                                              "Let a hint show you a solution line,\nor skip this level and go on.",
                                              palette);
  GameObject& face = *card.frame.card;
  HintPanel_Stuck& panel = card.frame.panel->AddComponent<HintPanel_Stuck>();

  ButtonLook hint;
  hint.face = palette.medalGold;
  hint.lip = palette.medalGoldShade;
  hint.content = palette.textDark;
  hint.icon = "hint";
  hint.label = "HINT";
  // Pivoted on its lower right corner, 8 left of the card's middle, so it spans -186 to -8. The
  // skip button mirrors it from 8 to 186, leaving a gap of 16.
  Button& hintButton = AddLipButton(face, "ShowHint", hint, {0.5f, 0}, {1, 0}, {-8, 30}, hints::HALF_BUTTON);
  panel.watchVideoIcon_Hint = &hints::AddVideoMark(hintButton, palette);
  ButtonLook skip;
  skip.face = palette.secondary;
  skip.lip = palette.secondaryShadow;
  skip.icon = "skip";
  skip.label = "SKIP";
  Button& skipButton = AddLipButton(face, "Skip", skip, {0.5f, 0}, {0, 0}, {8, 30}, hints::HALF_BUTTON);
  panel.watchVideoIcon_Skip = &hints::AddVideoMark(skipButton, palette);

  // The click handlers hold a handle and test it, so a click after the panel is gone does nothing.
  const Handle<HintPanel_Stuck> self(&panel);
  hintButton.AddOnClick([self] {
    if (self) self->ShowHint();
  });
  skipButton.AddOnClick([self] {
    if (self) self->Skip();
  });
  card.close->AddOnClick([self] {
    if (self) self->Close();
  });
  card.frame.panel->SetActive(false);
  return panel;
}

}  // namespace inkleap
