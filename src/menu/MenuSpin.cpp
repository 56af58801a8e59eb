// The main menu's free-spin countdown: 30 minutes between free spins, shown as MM:SS, kept across
// runs by the time left and the moment it was saved. The time left is clamped to 0..1800 s, so a
// device clock moved backwards cannot stretch the wait nor a stored value skip it.

#include <algorithm>
#include <cmath>

#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "progress/PrefInfo.h"

namespace inkleap {

namespace {

constexpr const char* READY_PARAMETER = "ready";

void SetShown(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

DateTime LocalNow(const Scene& scene) {
  const IClock* clock = scene.Services().Find<IClock>();
  return clock ? clock->LocalNow() : PrefInfo::DefaultTime();
}

}  // namespace

void MenuController::GetTimeToSpin() {
  const double elapsed = DateTime::SecondsBetween(PrefInfo::GetLastSpinTime(), LocalNow(GetScene()));
  // A clock set back gives no negative wait; whole seconds, as a countdown shows them.
  const int elapsedSeconds = static_cast<int>(std::clamp(std::floor(elapsed), 0.0, static_cast<double>(SPIN_SECONDS)));
  currentTime = std::clamp(PrefInfo::GetTotalTimeToSpin(), 0, SPIN_SECONDS) - elapsedSeconds;
  currentTime = std::clamp(currentTime, 0, SPIN_SECONDS);
  totalMinutes = currentTime / 60;
  totalSeconds = currentTime % 60;
  if (currentTime <= 0) {
    SpinAvailable();
    return;
  }
  SetShown(timeObj, true);
  SetShown(timeObj2, true);
  SetTime();
  StartTick();
}

void MenuController::StartTick() {
  if (tick_ != 0 && !inTick_) StopRoutine(tick_);
  if (!inTick_) tick_ = StartRoutine(Tick());
}

Routine MenuController::Tick() {
  do {
    co_await Seconds(1.0f);
    inTick_ = true;
    const bool goOn = UpdateTime();
    inTick_ = false;
    if (!goOn) break;
  } while (true);
  tick_ = 0;
}

bool MenuController::UpdateTime() {
  --currentTime;
  --totalSeconds;
  if (totalSeconds < 0) {
    totalSeconds = 59;
    --totalMinutes;
  }
  if (totalMinutes < 0) {
    totalMinutes = 30;
    totalSeconds = 0;
    SetTime();
    SpinAvailable();
    return false;
  }
  SetTime();
  return true;
}

void MenuController::SetTime() {
  const std::string text = ClockText(totalMinutes, totalSeconds);
  for (const Handle<Text>* label : {&timeText, &timeText2}) {
    if (Text* t = label->Get()) t->SetText(text);
  }
}

void MenuController::SpinAvailable() {
  if (tick_ != 0 && !inTick_) {
    StopRoutine(tick_);
    tick_ = 0;
  }
  SetShown(timeObj, false);
  SetShown(timeObj2, false);
  if (Text* spin = spinText.Get()) spin->GetGameObject().SetActive(true);
  if (Animator* animator = spinBtnAni.Get()) animator->SetBool(READY_PARAMETER, true);
  PrefInfo::SetIsLastSpin(1);
  PrefInfo::SetTotalTimeToSpin(SPIN_SECONDS);
  currentTime = SPIN_SECONDS;
  totalMinutes = SPIN_SECONDS / 60;
  totalSeconds = 0;
  SetTime();
  if (onResetSpin) onResetSpin();
}

void MenuController::SpinNotAvailable() {
  SetShown(timeObj, true);
  SetShown(timeObj2, true);
  if (Text* spin = spinText.Get()) spin->GetGameObject().SetActive(false);
  if (Animator* animator = spinBtnAni.Get()) animator->SetBool(READY_PARAMETER, false);
  PrefInfo::SetTotalTimeToSpin(SPIN_SECONDS);
  PrefInfo::SetIsLastSpin(0);
  currentTime = SPIN_SECONDS;
  totalMinutes = SPIN_SECONDS / 60;
  totalSeconds = 0;
  SetTime();
  StartTick();
}

void MenuController::SetSpinReady() {
  const bool ready = PrefInfo::GetIsLastSpin() == 1;
  if (Animator* animator = spinBtnAni.Get()) animator->SetBool(READY_PARAMETER, ready);
  // A waiting free spin says so under the wheel's button (the countdown shows otherwise).
  if (ready) {
    if (Text* spin = spinText.Get()) spin->GetGameObject().SetActive(true);
  }
}

void MenuController::SaveSpinTime() {
  PrefInfo::SetTotalTimeToSpin(std::clamp(currentTime, 0, SPIN_SECONDS));
  PrefInfo::SetLastSpinTime(LocalNow(GetScene()));
}

}  // namespace inkleap
