#include "retention/RetentionScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "retention/LocalNotificationManager.h"
#include "retention/TimeFromToGoogle.h"

namespace inkleap {

void CreateRetentionManagers(Scene& scene) {
  scene.CreateObject("TimeFromToGoogle").AddComponent<TimeFromToGoogle>();
  scene.CreateObject("LocalNotificationManager").AddComponent<LocalNotificationManager>();
}

}  // namespace inkleap
