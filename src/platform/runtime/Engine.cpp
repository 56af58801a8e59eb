#include "platform/runtime/Engine.h"

#include "platform/core/Log.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/ScriptedClock.h"
#include "platform/services/ScriptedNetworkStatus.h"
#include "platform/services/Services.h"

namespace inkleap {

Engine::Engine(const EngineConfig& config) : config_(config) {}

Engine::~Engine() {
  if (scene_) {
    scene_->SendApplicationQuit();
    scene_->Clear();
  }
}

Result<std::unique_ptr<Engine>> Engine::Create(const EngineConfig& config) {
  std::unique_ptr<Engine> engine(new Engine(config));
  const std::filesystem::path dataDir = ResolveDataDirectory(config.dataDir);
  Result<std::filesystem::path> dir = EnsureDirectory(dataDir);
  if (!dir) return Error{"cannot use the data directory " + dataDir.string() + ": " + dir.ErrorMessage()};
  Result<std::unique_ptr<PreferenceStore>> prefs = PreferenceStore::Open(*dir / PREFERENCE_FILE_NAME);
  if (!prefs) return Error{"cannot open the preference store: " + prefs.ErrorMessage()};
  engine->prefs_ = std::move(prefs).Value();

  if (config.headless) {
    engine->services_ = std::make_unique<Services>(Services::Scripted());
  } else {
    NetworkClockSettings clockSettings;
    clockSettings.url = config.networkClockUrl;
    engine->services_ = std::make_unique<Services>(Services::Desktop(clockSettings));
  }

  engine->scene_ = std::make_unique<Scene>(config.seed);
  ServiceRegistry& registry = engine->scene_->Services();
  registry.Provide<PreferenceStore>(engine->prefs_.get());
  registry.Provide<IClock>(engine->services_->clock.get());
  registry.Provide<INetworkStatus>(engine->services_->network.get());
  registry.Provide<IHttpClient>(engine->services_->http.get());
  registry.Provide<INetworkClock>(engine->services_->networkClock.get());
  return engine;
}

ScriptedClock* Engine::GetScriptedClock() { return services_->scriptedClock; }
ScriptedNetworkStatus* Engine::GetScriptedNetwork() { return services_->scriptedNetwork; }

void Engine::QueuePointer(PointerAction action, Vec2 screenPixels) {
  pointerQueue_.push_back({action, screenPixels});
  lastPointer_ = screenPixels;
}

void Engine::QueueBackKey() { ++backKeysQueued_; }

void Engine::Frame(double realSeconds) {
  // Scripted input reaches the input state in the order it was queued.
  pointerQueue_.clear();
  backKeysQueued_ = 0;

  scene_->Tick(realSeconds);
  services_->Poll();
  if (ScriptedClock* clock = services_->scriptedClock) clock->AdvanceSeconds(realSeconds);
}

}  // namespace inkleap
