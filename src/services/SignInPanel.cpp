/*
 * Collects a server address, a name and a password, sends them to the scene's CloudService and
 * reports the outcome through one stored callback. Open stores the callback and resets the form;
 * Submit checks the fields, locks the buttons and sends the request. The reply either shows an
 * error and leaves the form open, or closes the panel and reports true. Deactive reports false if
 * a callback is still waiting. done_ ties these paths together: it is emptied before it is called,
 * so an opener hears one answer.
 */
#include "services/SignInPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/CloudService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/CloudPanelKit_internal.h"
#include "ui/BackButton.h"

namespace inkleap {

namespace {

constexpr Vec2 CARD{460, 700};
constexpr const char* BUSY_TEXT = "Talking to the server...";

}  // namespace

void SignInPanel::Awake() {
  if (!Instance) Instance = this;
}

void SignInPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SignInPanel::Open(std::function<void(bool)> done) {
  if (done_) Answer(false);  // a second opener replaces the first, which hears "no"
  done_ = std::move(done);
  Active();
  Init();
  cloudui::HoldHud();
}

void SignInPanel::Init() {
  const CloudService* cloud = GetScene().Services().Find<CloudService>();
  if (InputField* f = serverField.Get()) {
    f->SetValue(cloud ? cloud->Server() : "");
    // The server field takes the keyboard only when no address is known yet.
    f->SetFocused(f->Value().empty());
  }
  if (InputField* f = passwordField.Get()) f->SetValue("");
  if (Text* t = statusText.Get()) t->SetText(cloud && !cloud->Server().empty() ? std::string(INTRO) : std::string(NO_SERVER));
  SetBusy(false);
}

void SignInPanel::SignIn() { Submit(false); }
void SignInPanel::CreateAccount() { Submit(true); }

void SignInPanel::Submit(bool create) {
  CloudService* cloud = GetScene().Services().Find<CloudService>();
  Text* status = statusText.Get();
  const auto say = [status](const std::string& text) {
    if (status) status->SetText(text);
  };
  if (!cloud) return say("There is no account service in this game.");
  const std::string server = serverField ? serverField->Value() : "";
  const std::string name = nameField ? nameField->Value() : "";
  const std::string password = passwordField ? passwordField->Value() : "";
  if (server.empty()) return say(std::string(NO_SERVER));
  // The address is set before the name and password are checked, so a usable one stays set even
  // when the player still has to fill in the rest.
  if (Result<void> set = cloud->SetServer(server); !set) return say("That server address cannot be used: " + set.ErrorMessage());
  if (name.empty() || password.empty()) return say("Enter your name and password.");
  // Locked before the request goes out, so a second tap cannot send another; the reply unlocks the
  // buttons.
  SetBusy(true);
  say(BUSY_TEXT);
  // The reply may arrive after the panel is destroyed; the handle then tests false and the reply
  // is dropped.
  const Handle<SignInPanel> self(this);
  auto answered = [self](const CloudReply& reply) {
    if (!self) return;
    self->SetBusy(false);
    // A failed reply leaves the password and done_ in place, so the player can correct the fields
    // and try again.
    if (!reply.Ok()) {
      if (Text* t = self->statusText.Get()) t->SetText(reply.error);
      return;
    }
    if (InputField* f = self->passwordField.Get()) f->SetValue("");
    // Taken out before Close, because Deactive answers false to a callback it still finds in
    // done_, and the opener would hear "no" after a successful sign-in.
    std::function<void(bool)> done = std::move(self->done_);
    self->done_ = nullptr;
    self->Close();
    if (done) done(true);
  };
  if (create) {
    cloud->CreateAccount(name, password, answered);
  } else {
    cloud->SignIn(name, password, answered);
  }
}

void SignInPanel::SetBusy(bool busy) {
  if (Button* b = signInButton.Get()) b->SetInteractable(!busy);
  if (Button* b = createButton.Get()) b->SetInteractable(!busy);
}

void SignInPanel::Answer(bool signedIn) {
  // Moved to a local and cleared before the call, so a callback that opens the panel again can
  // store a new one without it being wiped here.
  std::function<void(bool)> done = std::move(done_);
  done_ = nullptr;
  if (done) done(signedIn);
}

void SignInPanel::Deactive() {
  if (InputField* f = passwordField.Get()) f->SetValue("");
  Panel::Deactive();
  cloudui::ReleaseHud();
  Answer(false);
}

SignInPanel& CreateSignInPanel(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  hints::OfferCard card = hints::AddOfferCard(canvas, "SignInPanel", "cloud_save", palette.secondary,
                                              std::string(SignInPanel::HEADING), std::string(SignInPanel::INTRO),
                                              palette, CARD);
  GameObject& face = *card.frame.card;
  SignInPanel& panel = card.frame.panel->AddComponent<SignInPanel>();
  panel.statusText = card.body;
  InputField& server = cloudui::AddTextField(face, "ServerField", "server address", 300, palette);
  server.maxCharacters = 200;
  InputField& name = cloudui::AddTextField(face, "NameField", "name", 366, palette);
  name.maxCharacters = 24;
  InputField& password = cloudui::AddTextField(face, "PasswordField", "password", 432, palette);
  password.password = true;
  password.maxCharacters = 128;
  panel.serverField = &server;
  panel.nameField = &name;
  panel.passwordField = &password;
  // One field has the keyboard at a time.
  for (InputField* field : {&server, &name, &password}) {
    const Handle<InputField> self(field);
    const Handle<SignInPanel> owner(&panel);
    // Focusing one field takes the focus from the other two; the handle comparison keeps the field
    // from unfocusing itself.
    field->onFocus = [self, owner] {
      if (!owner) return;
      for (const Handle<InputField>& other : {owner->serverField, owner->nameField, owner->passwordField}) {
        if (other && other != self) other->SetFocused(false);
      }
    };
  }

  Button& signIn = cloudui::AddWideButton(face, "SignIn", "SIGN IN", palette.primary, palette.primaryShadow, 100);
  Button& create = cloudui::AddWideButton(face, "CreateAccount", "CREATE ACCOUNT", palette.secondary,
                                          palette.secondaryShadow, 26);
  panel.signInButton = &signIn;
  panel.createButton = &create;
  const Handle<SignInPanel> self(&panel);
  signIn.AddOnClick([self] {
    if (self) self->SignIn();
  });
  create.AddOnClick([self] {
    if (self) self->CreateAccount();
  });
  card.close->AddOnClick([self] {
    if (self) self->Close();
  });
  card.frame.panel->SetActive(false);
  return panel;
}

}  // namespace inkleap
