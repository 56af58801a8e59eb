/*
 * Passes a confirmed exit on to the scene's quit service, or just logs when none is registered.
 */
#include "ui/Exit.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "ui/AppQuit.h"

namespace inkleap {

void Exit::Quit() {
  IAppQuit* quit = GetScene().Services().Find<IAppQuit>();
  if (!quit) {
    DebugLog("Exit: no IAppQuit service, cannot quit");
    return;
  }
  quit->Quit();
}

}  // namespace inkleap
