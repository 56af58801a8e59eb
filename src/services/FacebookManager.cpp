/*
 * Builds two level event names and sends them through the scene of the registered manager. Awake
 * registers the first manager and OnDestroy clears it; the static log calls depend on that
 * registration to find a scene.
 */
#include "services/FacebookManager.h"

#include <optional>
#include <string>

#include "platform/core/Scene.h"
#include "services/AnalyticsNames.h"
#include "services/AnalyticsSend_internal.h"

namespace inkleap {

namespace {

template <class Form>
void Send(Form&& form) {
  Scene* scene = FacebookManager::Instance ? &FacebookManager::Instance->GetScene() : nullptr;
  SendFormedEvent(scene, std::forward<Form>(form), FacebookManager::FAILURE_LINE);
}

}  // namespace

void FacebookManager::Awake() {
  if (!Instance) Instance = this;
}

void FacebookManager::OnDestroy() {
  // Only the registered manager clears Instance, so destroying a second one leaves logging
  // working.
  if (Instance == this) Instance = nullptr;
}

void FacebookManager::LogLevel(int level, GameMode mode) {
  Send([=]() -> std::optional<std::string> {
    const std::optional<std::string_view> name = ModeName(mode);
    // Returning nothing makes SendFormedEvent write FAILURE_LINE and drop the event.
    if (!name) return std::nullopt;
    return "MODE_" + std::string(*name) + "_LEVEL_" + std::to_string(level);
  });
}

void FacebookManager::LogLevelEnd(int level, GameMode /*mode*/) {
  Send([=] { return std::optional<std::string>("LEVEL_END_" + std::to_string(level)); });
}

}  // namespace inkleap
