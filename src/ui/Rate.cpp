/*
 * Runs a prompt that asks for a star rating or, in its exit form, offers to quit. Active resets
 * every choice and picks the form; SelectStar records a star, and Submit leads to the feedback
 * form or, for the fifth star, to the store. The feedback route thanks the player first and closes
 * once that box is gone. The store route closes when focus returns, and gives thanks only after a
 * long enough absence.
 */
#include "ui/Rate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"
#include "sound/SoundManager.h"
#include "ui/AppQuit.h"
#include "ui/BackButton.h"
#include "ui/MessagePanel.h"

namespace inkleap {

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const Handle<Text>& text, const std::string& value) {
  if (Text* t = text.Get()) t->SetText(value);
}

DateTime Now(const Scene& scene) {
  const IClock* clock = scene.Services().Find<IClock>();
  // With no clock both readings are the same default time, so the absence measured in
  // OnApplicationFocus comes to 0 seconds.
  return clock ? clock->LocalNow() : DateTime{};
}

}  // namespace

void Rate::Awake() {
  if (!Instance) Instance = this;
}

void Rate::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Rate::SetSubmitLook(const Handle<Image>& button, bool live) {
  if (Image* image = button.Get()) {
    image->SetSprite(live ? selectedSprite : notSelectedSprite);
    image->SetColor(live ? liveColor : idleColor);
  }
}

void Rate::Active(bool typeOfExit) {
  Panel::Active();
  SetShown(feedbackPanel, false);
  // Greys every star, but SelectStar also lights the submit button and stores the index, so the
  // button must be dimmed after this call, not before.
  SelectStar(-1);
  SetSubmitLook(submitButtn, false);
  for (const Handle<Toggle>& toggle : toggles) {
    if (Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(false);
  }
  SetText(rateText, "VOTE ME!");
  SetSubmitLook(submitReviewBtn, false);
  isTypeOfExit = typeOfExit;
  selectedIndex = -1;
  openRateTime.reset();
  SetText(exitText, typeOfExit ? "EXIT NOW" : "No thanks");
  SetShown(exitPanel, typeOfExit);
  SetShown(ratePanel, !typeOfExit);
}

void Rate::SelectStar(int index) {
  SetSubmitLook(submitButtn, true);
  selectedIndex = index;
  if (index >= 0 && index < static_cast<int>(RATE_TEXTS.size())) SetText(rateText, RATE_TEXTS[static_cast<size_t>(index)]);
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    if (Image* star = stars[static_cast<size_t>(i)].Get()) star->SetColor(i <= index ? selectedCOlor : notSelectedCOlor);
  }
}

void Rate::Submit() {
  if (selectedIndex == -1) return;
  // Indices start at 0: index 3, the fourth star, opens the feedback form and is logged as 4,
  // while index 4 opens the store.
  if (selectedIndex < 4) {
    SetShown(feedbackPanel, true);
    SetShown(ratePanel, false);
  } else {
    OpenRate();
  }
  FireBaseManager::LogRateStar(selectedIndex + 1);
}

void Rate::Review(int) { SetSubmitLook(submitReviewBtn, true); }

void Rate::SubmitReview() {
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
    const Toggle* toggle = toggles[static_cast<size_t>(i)].Get();
    if (toggle && toggle->IsOn()) FireBaseManager::LogReview(i);
  }
  if (MessagePanel* message = MessagePanel::Instance) {
    message->SetUp("SUBMIT COMPLETED",
                   "With your help,\nWe will make <color=#FFD500><size=16>Inkleap</size></color> great again",
                   "thank you,\n<color=#FF5151><size=12>Morvane</size></color>");
    message->Active();
  }
  StartRoutine(CloseAfterThanks());
}

Routine Rate::CloseAfterThanks() {
  // The box registers with the back stack a frame after it opens; wait for it to show first.
  co_await NextFrame();
  co_await Until([] { return !MessagePanel::Instance || !MessagePanel::Instance->GetGameObject().ActiveSelf(); });
  Close();
}

void Rate::OpenRate() {
  if (MasterControl::Instance) MasterControl::Instance->ToStore();
  openRateTime = Now(GetScene());
}

void Rate::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || !IsActive()) return;
  // Only a return from the rating page this prompt opened counts; any other absence stores nothing.
  const std::optional<DateTime> opened = openRateTime;
  if (!opened) return;
  // Cleared before anything else happens, so one trip to the store is counted once even if focus
  // changes again.
  openRateTime.reset();
  const double away = DateTime::SecondsBetween(*opened, Now(GetScene()));
  Close();
  // The prompt is already closing here, so a short visit also dismisses it, but RATE_KEY is not
  // set and no thanks appear.
  if (away < RATED_AFTER_SECONDS) return;
  if (PreferenceStore* prefs = GetScene().Services().Find<PreferenceStore>()) prefs->SetInt(RATE_KEY, 1);
  if (MessagePanel* message = MessagePanel::Instance) {
    message->SetUp("THANKS FOR RATING", "YOUR REVIEW MEANS A LOT", "...");
    message->Active();
  }
}

void Rate::Quit() {
  // Outside the exit form this is the "No thanks" button, which just closes the prompt.
  if (!isTypeOfExit) {
    Close();
    return;
  }
  if (IAppQuit* quit = GetScene().Services().Find<IAppQuit>()) quit->Quit();
}

void Rate::Close() {
  // Panel::Close tests only closing_. The delayed calls from CloseAfterThanks may come when the
  // prompt is already hidden, and would then click and pop the back stack for nothing.
  if (!IsActive()) return;
  Panel::Close();
}

}  // namespace inkleap
