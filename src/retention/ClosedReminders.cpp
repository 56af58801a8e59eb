/*
 * Keeps the stored choice, the closed-game timer and the text of one settings row in step. Adding
 * the row passes a stored "on" to the timer; each tap then flips the choice, saves it, tells the
 * timer and rewrites the row's text.
 */
#include "retention/ClosedReminders.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"
#include "platform/notify/ClosedGameTimer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/Settings.h"

namespace inkleap {

namespace {

std::string Label(bool on) { return on ? "REMINDERS: ON" : "REMINDERS: OFF"; }

void ShowState(const Handle<Text>& label, bool on) {
  if (Text* text = label.Get()) text->SetText(Label(on));
}

}  // namespace

void AddClosedRemindersEntry(Settings& settings, Scene& scene) {
  PreferenceStore* store = scene.Services().Find<PreferenceStore>();
  IClosedGameTimer* timer = scene.Services().Find<IClosedGameTimer>();
  const bool on = store && store->GetInt(NOTIFY_WHEN_CLOSED_KEY, 0) == 1;
  if (on && timer) timer->SetEnabled(true);
  // The tap handler is made before the row and its text exist, so both sides share this handle,
  // which is filled once the row is built.
  auto label = std::make_shared<Handle<Text>>();
  Button& row = settings.AddEntry("ClosedReminders", Label(on), "bell", [store, timer, label] {
    const bool now = !(store && store->GetInt(NOTIFY_WHEN_CLOSED_KEY, 0) == 1);
    if (store) store->SetInt(NOTIFY_WHEN_CLOSED_KEY, now ? 1 : 0);
    if (timer) timer->SetEnabled(now);
    ShowState(*label, now);
  });
  if (GameObject* face = row.GetGameObject().Find("Face")) {
    if (GameObject* text = face->Find("Label")) *label = text->GetComponent<Text>();
  }
}

}  // namespace inkleap
