/*
 * Shows the signed-in account on a card and turns its buttons into calls on the cloud-save
 * controller. CreateCloudSavingPanel builds the card hidden; later SetUp stores the profile, and
 * Active shows the card, fills the text and takes the HUD's input until Deactive gives it back.
 * Save and Retrieve send the stored id and name, so SetUp has to run before either.
 */
#include "services/CloudSavingPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/CloudService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/PrefInfo.h"
#include "services/CloudPanelKit_internal.h"
#include "services/CloudSavingController.h"

namespace inkleap {

namespace {

constexpr Vec2 CARD{460, 560};

}  // namespace

void CloudSavingPanel::Awake() {
  if (!Instance) Instance = this;
}

void CloudSavingPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Only stores the profile; the visible text changes when Init next runs, which Active sees to on
// each opening.
void CloudSavingPanel::SetUp(const std::string& id, const std::string& userName) {
  currentId = id;
  currentUserName = userName;
}

void CloudSavingPanel::Init() {
  if (Text* t = accountText.Get()) {
    t->SetText("Signed in as " + currentUserName + ".\nThis device: " + std::to_string(PrefInfo::CountFinishedLevels()) +
               " finished levels.");
  }
}

void CloudSavingPanel::Active() {
  Panel::Active();
  Init();
  // Paired with ReleaseHud in Deactive; a hold without its release would leave the level's HUD
  // without input.
  cloudui::HoldHud();
}

void CloudSavingPanel::SaveData() {
  if (CloudSavingController::Instance) CloudSavingController::Instance->SaveToCloud(currentId, currentUserName);
}

void CloudSavingPanel::RetrieveData() {
  if (CloudSavingController::Instance) CloudSavingController::Instance->RetrieveFromCloud(currentId, currentUserName);
}

void CloudSavingPanel::SignOut() {
  if (CloudService* cloud = GetScene().Services().Find<CloudService>()) cloud->SignOut();
  // The panel closes even when no account service was found to sign out of.
  Close();
}

void CloudSavingPanel::Deactive() {
  Panel::Deactive();
  cloudui::ReleaseHud();
}

CloudSavingPanel& CreateCloudSavingPanel(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  hints::OfferCard card =
      hints::AddOfferCard(canvas, "CloudSavingPanel", "cloud_save", palette.secondary, "CLOUD SAVE", "", palette, CARD);
  CloudSavingPanel& panel = card.frame.panel->AddComponent<CloudSavingPanel>();
  // The card is built with an empty body; Init fills it through this handle.
  panel.accountText = card.body;
  GameObject& face = *card.frame.card;
  // The buttons stack upwards with their bottoms at 28, 102 and 176. Each is 62 high by default,
  // so the lowest ends at 28 + 62 = 90, 12 units below the next.
  Button& save = cloudui::AddWideButton(face, "SaveData", "SAVE", palette.primary, palette.primaryShadow, 176);
  Button& retrieve = cloudui::AddWideButton(face, "RetrieveData", "RETRIEVE", palette.secondary, palette.secondaryShadow, 102);
  Button& signOut = cloudui::AddWideButton(face, "SignOut", "SIGN OUT", palette.danger, palette.dangerShade, 28);
  const Handle<CloudSavingPanel> self(&panel);
  save.AddOnClick([self] {
    if (self) self->SaveData();
  });
  retrieve.AddOnClick([self] {
    if (self) self->RetrieveData();
  });
  signOut.AddOnClick([self] {
    if (self) self->SignOut();
  });
  card.close->AddOnClick([self] {
    if (self) self->Close();
  });
  card.frame.panel->SetActive(false);
  return panel;
}

}  // namespace inkleap
