/*
 * Publishes the component's own catalogue by address and binds the preference store, then undoes
 * both on destruction, provided they were set up.
 */
#include "scene/SceneServices.h"

#include "platform/core/Scene.h"
#include "progress/PrefInfo.h"

namespace inkleap {

void SceneServices::Provide(LevelCatalogue catalogue, PreferenceStore* prefs) {
  levels_ = std::move(catalogue);
  GetScene().Services().Provide<LevelCatalogue>(&levels_);
  PrefInfo::Use(prefs);
  provided_ = true;
}

void SceneServices::OnDestroy() {
  if (!provided_) return;
  ServiceRegistry& services = GetScene().Services();
  // Withdrawn only while the registered catalogue is this one, so a replacement stays.
  if (services.Find<LevelCatalogue>() == &levels_) services.Provide<LevelCatalogue>(nullptr);
  PrefInfo::Use(nullptr);
  provided_ = false;
}

}  // namespace inkleap
