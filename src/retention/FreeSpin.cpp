/*
 * Hands a used free spin to the menu or, when no menu exists, stores the restarted countdown
 * itself.
 */
#include "retention/FreeSpin.h"

#include "menu/MenuController.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/services/Clock.h"
#include "progress/PrefInfo.h"

namespace inkleap {

void NotifyFreeSpinUsed(const Component& asker) {
  if (MenuController* menu = MenuController::Instance) {
    menu->SpinNotAvailable();
    return;
  }
  PrefInfo::SetTotalTimeToSpin(FREE_SPIN_SECONDS);
  PrefInfo::SetIsLastSpin(0);
  // Without a clock service the previously stored time stays.
  if (const IClock* clock = asker.GetScene().Services().Find<IClock>()) PrefInfo::SetLastSpinTime(clock->LocalNow());
}

}  // namespace inkleap
