/*
 * Creates the retention objects and wires them to the menu, the result panel and the advertising
 * hub. The panels are joined through callbacks that check for their target on each call, so a
 * missing or destroyed panel turns the call into nothing.
 */
#include "retention/RetentionScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Handle.h"
#include "results/ResultPanel.h"
#include "menu/MenuController.h"
#include "platform/ui/Button.h"
#include "retention/ClosedReminders.h"
#include "retention/DailyChallengeManager.h"
#include "retention/DailyRewardController.h"
#include "retention/DailySpin.h"
#include "retention/GiftBox.h"
#include "retention/PresentBox.h"
#include "retention/LocalNotificationManager.h"
#include "retention/WheelPrizes.h"
#include "services/MasterControl.h"
#include "shop/ShopManager.h"
#include "shop/upgradePanel.h"
#include "retention/TimeFromToGoogle.h"

namespace inkleap {

void CreateRetentionManagers(Scene& scene) {
  scene.CreateObject("TimeFromToGoogle").AddComponent<TimeFromToGoogle>();
  scene.CreateObject("LocalNotificationManager").AddComponent<LocalNotificationManager>();
}

Result<void> CreateRetentionPanels(Canvas& canvas, MasterControl& hub, ResultPanel& result) {
  // The prizes are loaded before any panel is built, so a file that cannot be read returns an
  // error without leaving half the panels on the canvas.
  Result<std::vector<Prize>> prizes = LoadWheelPrizes(DefaultWheelFile());
  if (!prizes) return Error{"the spin wheel: " + prizes.ErrorMessage()};
  CreateGiftBox(result.GetGameObject());
  CreateDailyRewardController(canvas);
  // The prize list is moved into the wheel, so prizes must not be read after this line.
  DailySpin& spin = CreateDailySpin(canvas, std::move(prizes).Value());
  // The hub's callback may be called after the wheel is gone; it therefore keeps a Handle and
  // checks it rather than holding the reference.
  const Handle<DailySpin> wheel(&spin);
  hub.onMoreSpin = [wheel] {
    if (DailySpin* w = wheel.Get()) w->OnGetMoreSpin();
  };
  // Over the other panels: a present opens over the result panel.
  CreatePresentBox(canvas);
  return {};
}

DailyChallengeManager& CreateDailyChallengeManager(Scene& scene) {
  return scene.CreateObject("DailyChallengeManager").AddComponent<DailyChallengeManager>();
}

void ConnectRetentionToMenu(Scene& scene, MenuController& menu, Button* spinButton, Button* shopButton,
                            Settings& settings) {
  // Either button may be null, and then simply gets no click action.
  if (spinButton) {
    spinButton->AddOnClick([] {
      // Instance is read at the moment of the tap, so the menu can be connected before the wheel
      // exists.
      if (DailySpin::Instance) DailySpin::Instance->Active();
    });
  }
  if (shopButton) {
    shopButton->AddOnClick([] {
      if (ShopManager::Instance) ShopManager::Instance->Active();
    });
  }
  menu.onResetSpin = [] {
    if (DailySpin::Instance) DailySpin::Instance->ResetSpin();
  };
  // The update prompt is optional: when the scene has none, the menu's upgradePanel and
  // onUpgradeAvailable are left as they were.
  if (upgradePanel* upgrade = scene.FindComponent<upgradePanel>(true)) {
    menu.upgradePanel = upgrade;
    const Handle<upgradePanel> prompt(upgrade);
    menu.onUpgradeAvailable = [prompt](int version) {
      if (upgradePanel* p = prompt.Get()) p->SetUp(version);
    };
  }
  AddClosedRemindersEntry(settings, scene);
}

}  // namespace inkleap
