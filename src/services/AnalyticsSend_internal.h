#pragma once
// The one road of every analytics event of the game: form the name, hand it to the scene's
// analytics service, and let nothing escape. Logging must never disturb play.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"

namespace inkleap {

// Calls `form` for the event name and logs it to `scene`'s analytics. A name that cannot be
// formed (nothing returned) or a throw anywhere writes `failureLine` to the debug log and drops
// the event; without a scene (no manager) or without an analytics service the event is dropped
// quietly, as a missing analytics library would drop it.
template <class Form>
void SendFormedEvent(Scene* scene, Form&& form, std::string_view failureLine) {
  if (!scene) return;
  try {
    std::optional<std::string> name = std::forward<Form>(form)();
    if (!name) {
      DebugLog(failureLine);
      return;
    }
    if (IAnalytics* analytics = scene->Services().Find<IAnalytics>()) analytics->LogEvent(std::move(*name));
  } catch (...) {
    DebugLog(failureLine);
  }
}

}  // namespace inkleap
