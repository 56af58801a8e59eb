/*
 * Keeps the UTC time that the daily features read. Awake starts trusted_ from the device time, a
 * steady reading, the boot id and the record of the last run, then asks the network; an answer
 * sets the time anew. Reads go through the steady seconds. The record is saved at intervals, after
 * a network answer, and on losing focus, quitting and destruction, and only by the component held
 * in Ins.
 */
#include "retention/TimeFromToGoogle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Clock.h"
#include "platform/services/NetworkClock.h"

namespace inkleap {

const IClock* TimeFromToGoogle::Clock() const { return GetScene().Services().Find<IClock>(); }

double TimeFromToGoogle::Steady() const {
  const IClock* clock = Clock();
  // Without a clock service the time since start stands in, so trusted_ still gets a running count
  // of seconds.
  return clock ? clock->SteadySeconds() : GetTime().RealtimeSinceStartup();
}

void TimeFromToGoogle::Awake() {
  if (Ins) {
    // A second component removes its whole object and returns before it touches the stored record.
    GetScene().Destroy(GetGameObject());
    return;
  }
  Ins = this;
  const IClock* clock = Clock();
  const PreferenceStore* store = GetScene().Services().Find<PreferenceStore>();
  std::optional<TrustedClockRecord> last;
  // Must be read before the Save below, which writes the same key.
  if (store) last = TrustedClockRecord::FromText(store->GetString(TRUSTED_KEY));
  const DateTime device = clock ? clock->UtcNow() : DateTime::Utc(2014, 1, 1);
  trusted_.Start(device, Steady(), clock ? clock->BootId() : std::string(), last);
  Save();
  Fetch();
  InvokeRepeating("Save", SAVE_EVERY_SECONDS, SAVE_EVERY_SECONDS, [this] { Save(); });
}

void TimeFromToGoogle::OnDestroy() {
  if (Ins != this) return;
  // Save does nothing unless Ins is this component, so it has to run before Ins is cleared.
  Save();
  Ins = nullptr;
}

void TimeFromToGoogle::Fetch() {
  INetworkClock* network = GetScene().Services().Find<INetworkClock>();
  if (!network) return;
  // The answer may arrive after the component is destroyed, so the callback holds a Handle and
  // checks it.
  Handle<TimeFromToGoogle> self = this;
  network->RequestUtcNow([self](NetworkTimeResult result) {
    TimeFromToGoogle* clock = self.Get();
    if (!clock) return;
    if (!result.fromNetwork) {
      // An earlier network time stays; the first failure means there is none.
      if (!clock->trusted_.FromNetwork()) clock->hasTimeGoogle = false;
      return;
    }
    GoogleTimeGMT = result.utc;
    clock->hasTimeGoogle = true;
    // The steady reading is taken as the answer arrives, so both values describe the same moment.
    clock->trusted_.SetNetworkTime(result.utc, clock->Steady());
    clock->Save();
  });
}

DateTime TimeFromToGoogle::TimeGoogle() const { return trusted_.Now(Steady()); }

void TimeFromToGoogle::Save() {
  if (Ins != this) return;
  if (PreferenceStore* store = GetScene().Services().Find<PreferenceStore>()) {
    store->SetString(TRUSTED_KEY, trusted_.Record(Steady()).ToText());
  }
}

void TimeFromToGoogle::OnApplicationFocus(bool hasFocus) {
  if (Ins != this) return;
  if (!hasFocus) {
    if (const IClock* clock = Clock()) {
      if (PreferenceStore* store = GetScene().Services().Find<PreferenceStore>()) {
        store->SetString(SESSION_END_KEY, clock->LocalNow().ToStoredText());
      }
    }
    Save();
    return;
  }
  // Coming back asks the network again only while hasTimeGoogle is set; a failure with no earlier
  // network time clears it.
  if (hasTimeGoogle) Fetch();
}

void TimeFromToGoogle::OnApplicationQuit() { Save(); }

// Without the component this falls back to the device's UTC time, and without a clock to the same
// fixed date that Awake uses.
DateTime DailyNow(const Component& asker) {
  if (TimeFromToGoogle::Ins) return TimeFromToGoogle::Ins->TimeGoogle();
  const IClock* clock = asker.GetScene().Services().Find<IClock>();
  return clock ? clock->UtcNow() : DateTime::Utc(2014, 1, 1);
}

}  // namespace inkleap
