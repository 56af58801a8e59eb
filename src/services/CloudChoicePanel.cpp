/*
 * Asks one replace-or-keep question at a time and carries the reply back through the stored
 * callback. Ask stores it and holds the HUD's input; Replace sends true, while Keep only closes
 * and leaves the false reply to Deactive.
 */
#include "services/CloudChoicePanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/CloudPanelKit_internal.h"

namespace inkleap {

namespace {

constexpr Vec2 CARD{460, 460};

}  // namespace

void CloudChoicePanel::Awake() {
  if (!Instance) Instance = this;
}

void CloudChoicePanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CloudChoicePanel::Ask(std::string title, std::string body, std::function<void(bool)> answer) {
  // A question still pending is answered false before its callback is overwritten, so the earlier
  // asker is not left waiting.
  if (answer_) Answer(false);
  answer_ = std::move(answer);
  if (Text* t = titleText.Get()) t->SetText(std::move(title));
  if (Text* t = bodyText.Get()) t->SetText(std::move(body));
  Active();
  cloudui::HoldHud();
}

void CloudChoicePanel::Replace() {
  // The callback is taken out before closing, so Answer(false) in Deactive finds nothing to call
  // and true is the only reply.
  std::function<void(bool)> answer = std::move(answer_);
  answer_ = nullptr;
  Close();
  if (answer) answer(true);
}

void CloudChoicePanel::Keep() { Close(); }

void CloudChoicePanel::Answer(bool replace) {
  std::function<void(bool)> answer = std::move(answer_);
  // Cleared before the call, so a callback that asks a new question does not have its new answer_
  // wiped.
  answer_ = nullptr;
  if (answer) answer(replace);
}

void CloudChoicePanel::Deactive() {
  Panel::Deactive();
  // The HUD is released before the reply: if the callback calls Ask again, the new hold stays in
  // force.
  cloudui::ReleaseHud();
  Answer(false);
}

CloudChoicePanel& CreateCloudChoicePanel(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  hints::OfferCard card = hints::AddOfferCard(canvas, "CloudChoicePanel", "cloud_save", palette.danger, "", "", palette, CARD);
  CloudChoicePanel& panel = card.frame.panel->AddComponent<CloudChoicePanel>();
  panel.bodyText = card.body;
  if (GameObject* title = card.frame.card->Find("Title")) panel.titleText = title->GetComponent<Text>();
  GameObject& face = *card.frame.card;
  // Centres at -94 and 94 with a width of 170 leave an 18-unit gap between the two buttons.
  Button& replace = cloudui::AddWideButton(face, "Replace", "REPLACE", palette.danger, palette.dangerShade, 30, -94, {170, 62});
  Button& keep = cloudui::AddWideButton(face, "Keep", "KEEP", palette.secondary, palette.secondaryShadow, 30, 94, {170, 62});
  const Handle<CloudChoicePanel> self(&panel);
  replace.AddOnClick([self] {
    if (self) self->Replace();
  });
  keep.AddOnClick([self] {
    if (self) self->Keep();
  });
  card.close->AddOnClick([self] {
    if (self) self->Keep();
  });
  card.frame.panel->SetActive(false);
  return panel;
}

}  // namespace inkleap
