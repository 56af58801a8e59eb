#include "retention/RetentionScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Handle.h"
#include "retention/DailySpin.h"
#include "retention/LocalNotificationManager.h"
#include "retention/WheelPrizes.h"
#include "services/MasterControl.h"
#include "retention/TimeFromToGoogle.h"

namespace inkleap {

void CreateRetentionManagers(Scene& scene) {
  scene.CreateObject("TimeFromToGoogle").AddComponent<TimeFromToGoogle>();
  scene.CreateObject("LocalNotificationManager").AddComponent<LocalNotificationManager>();
}

Result<void> CreateRetentionPanels(Canvas& canvas, MasterControl& hub) {
  Result<std::vector<Prize>> prizes = LoadWheelPrizes(DefaultWheelFile());
  if (!prizes) return Error{"the spin wheel: " + prizes.ErrorMessage()};
  DailySpin& spin = CreateDailySpin(canvas, std::move(prizes).Value());
  const Handle<DailySpin> wheel(&spin);
  hub.onMoreSpin = [wheel] {
    if (DailySpin* w = wheel.Get()) w->OnGetMoreSpin();
  };
  return {};
}

}  // namespace inkleap
