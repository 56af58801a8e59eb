#include "retention/RetentionScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Handle.h"
#include "results/ResultPanel.h"
#include "retention/DailyRewardController.h"
#include "retention/DailySpin.h"
#include "retention/GiftBox.h"
#include "retention/PresentBox.h"
#include "retention/LocalNotificationManager.h"
#include "retention/WheelPrizes.h"
#include "services/MasterControl.h"
#include "retention/TimeFromToGoogle.h"

namespace inkleap {

void CreateRetentionManagers(Scene& scene) {
  scene.CreateObject("TimeFromToGoogle").AddComponent<TimeFromToGoogle>();
  scene.CreateObject("LocalNotificationManager").AddComponent<LocalNotificationManager>();
}

Result<void> CreateRetentionPanels(Canvas& canvas, MasterControl& hub, ResultPanel& result) {
  Result<std::vector<Prize>> prizes = LoadWheelPrizes(DefaultWheelFile());
  if (!prizes) return Error{"the spin wheel: " + prizes.ErrorMessage()};
  CreateGiftBox(result.GetGameObject());
  CreateDailyRewardController(canvas);
  DailySpin& spin = CreateDailySpin(canvas, std::move(prizes).Value());
  const Handle<DailySpin> wheel(&spin);
  hub.onMoreSpin = [wheel] {
    if (DailySpin* w = wheel.Get()) w->OnGetMoreSpin();
  };
  // Over the other panels: a present opens over the result panel.
  CreatePresentBox(canvas);
  return {};
}

}  // namespace inkleap
