#include "platform/runtime/Engine.h"

#include "platform/ads/HouseAdNetwork.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/AssetDirectory.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/graphics/RenderContext.h"
#include "platform/graphics/RendererRegistry.h"
#include "platform/graphics/WorldRenderer.h"
#include "platform/input/SdlEvents.h"
#include "platform/notify/ClosedGameTimer.h"
#include "platform/notify/LibnotifyPoster.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/notify/RecordingPoster.h"
#include "platform/notify/SystemdUserTimer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/DrawList.h"
#include "platform/render/IconLibrary.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/render/SdlWindowBackend.h"
#include "platform/render/Tessellator.h"
#include "platform/input/SdlClipboard.h"
#include "platform/services/AnalyticsFile.h"
#include "platform/services/CloudService.h"
#include "platform/services/AnalyticsRecording.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/InstalledApps.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/ScriptedClock.h"
#include "platform/services/ScriptedNetworkStatus.h"
#include "platform/services/Services.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/UiRenderer.h"

namespace inkleap {

Engine::Engine(const EngineConfig& config) : config_(config) {}

Engine::~Engine() {
  // The scene is null when Create gave up early. Quit and clearing run in the body, while the
  // services the scene's components use still exist; the members are destroyed only afterwards, in
  // reverse order of declaration.
  if (scene_) {
    scene_->SendApplicationQuit();
    scene_->Clear();
  }
  audioDevice_.reset();  // stops the audio callback before the mixer goes
}

Result<std::unique_ptr<Engine>> Engine::Create(const EngineConfig& config) {
  std::unique_ptr<Engine> engine(new Engine(config));
  const std::filesystem::path dataDir = ResolveDataDirectory(config.dataDir);
  Result<std::filesystem::path> dir = EnsureDirectory(dataDir);
  if (!dir) return Error{"data directory: " + dir.ErrorMessage()};
  Result<DataDirectoryLock> lock = DataDirectoryLock::Take(*dir);
  if (!lock) return Error{lock.ErrorMessage()};
  engine->dataLock_ = std::move(lock).Value();
  Result<std::unique_ptr<PreferenceStore>> prefs = PreferenceStore::Open(*dir / PREFERENCE_FILE_NAME);
  if (!prefs) return Error{"cannot open the preference store: " + prefs.ErrorMessage()};
  engine->prefs_ = std::move(prefs).Value();

  // The window opens before any thread of ours starts: SDL's D-Bus connection may fork a helper,
  // and a child forked while another thread holds an allocator's lock can hang for good.
  if (Result<void> shown = engine->OpenPresentation(); !shown) return Error{shown.ErrorMessage()};

  // The flag sets the network clock's address and keeps it as the setting for later starts.
  if (!config.networkClockUrl.empty()) engine->prefs_->SetString(NETWORK_CLOCK_ADDRESS_KEY, config.networkClockUrl);
  if (config.headless) {
    engine->services_ = std::make_unique<Services>(Services::Scripted());
  } else {
    NetworkClockSettings clockSettings;
    clockSettings.url = engine->prefs_->GetString(NETWORK_CLOCK_ADDRESS_KEY);
    engine->services_ = std::make_unique<Services>(Services::Desktop(clockSettings));
  }

  engine->scene_ = std::make_unique<Scene>(config.seed);
  // Systems join now, not on first use inside some other system's callback.
  PhysicsWorld::Of(*engine->scene_);
  RendererRegistry::Of(*engine->scene_);
  ServiceRegistry& registry = engine->scene_->Services();
  registry.Provide<PreferenceStore>(engine->prefs_.get());
  registry.Provide<IClock>(engine->services_->clock.get());
  registry.Provide<INetworkStatus>(engine->services_->network.get());
  registry.Provide<IHttpClient>(engine->services_->http.get());
  registry.Provide<INetworkClock>(engine->services_->networkClock.get());
  registry.Provide<InputState>(&engine->input_);
  registry.Provide<AudioMixer>(engine->mixer_.get());
  registry.Provide<ClipLibrary>(engine->clips_.get());
  registry.Provide<IconLibrary>(engine->icons_.get());
  registry.Provide<GlyphAtlas>(engine->glyphs_.get());
  // House ads load only while the (real or scripted) network is reachable.
  engine->ads_ = std::make_unique<HouseAdNetwork>(*engine->scene_, engine->services_->network.get());
  registry.Provide<IAdNetwork>(engine->ads_.get());
  // Analytics go to a file in the data directory; headless runs also keep them in memory for
  // the driver's `dump analytics`.
  engine->analyticsFile_ = std::make_unique<FileAnalytics>(*dir / ANALYTICS_FILE_NAME, *engine->services_->clock);
  if (config.headless) {
    engine->analyticsRecording_ = std::make_unique<RecordingAnalytics>(engine->analyticsFile_.get());
    registry.Provide<IAnalytics>(engine->analyticsRecording_.get());
    registry.Provide<RecordingAnalytics>(engine->analyticsRecording_.get());
  } else {
    registry.Provide<IAnalytics>(engine->analyticsFile_.get());
  }
  // Web addresses open in the desktop's browser; headless runs only note them.
  if (config.headless) {
    engine->urlOpener_ = std::make_unique<RecordingUrlOpener>();
  } else {
    engine->urlOpener_ = std::make_unique<DesktopUrlOpener>();
  }
  registry.Provide<IUrlOpener>(engine->urlOpener_.get());
  engine->OpenNotifications(*dir);
  // Other apps: the desktop's installed entries; headless runs have none installed.
  if (config.headless) {
    engine->installedApps_ = std::make_unique<ScriptedInstalledApps>();
  } else {
    engine->installedApps_ = std::make_unique<DesktopInstalledApps>();
  }
  registry.Provide<IInstalledApps>(engine->installedApps_.get());
  // The clipboard: the desktop's, or (headless) a record of the last text.
  if (config.headless) {
    auto recording = std::make_unique<RecordingClipboard>();
    registry.Provide<RecordingClipboard>(recording.get());
    engine->clipboard_ = std::move(recording);
  } else {
    engine->clipboard_ = std::make_unique<SdlClipboard>();
  }
  registry.Provide<IClipboard>(engine->clipboard_.get());
  // The game's own server, through the engine's HTTP client; the sign-in lives in the data directory.
  engine->cloud_ = std::make_unique<CloudService>(*engine->services_->http, *dir / CLOUD_SESSION_FILE_NAME);
  if (config.cloudServer) {
    if (Result<void> set = engine->cloud_->SetServer(*config.cloudServer); !set) {
      return Error{"--cloud-server: " + set.ErrorMessage()};
    }
  }
  registry.Provide<CloudService>(engine->cloud_.get());
  registry.Provide<ISceneReloader>(engine.get());
  return engine;
}

// Local notifications: shown by the desktop's notification service, or recorded when headless
// (the driver's `dump notifications`); the closed-game timer is a systemd user timer, or a record.
void Engine::OpenNotifications(const std::filesystem::path& dataDir) {
  ServiceRegistry& registry = scene_->Services();
  if (config_.headless) {
    auto recording = std::make_unique<RecordingPoster>(*services_->clock);
    registry.Provide<RecordingPoster>(recording.get());
    notificationPoster_ = std::move(recording);
    closedGameTimer_ = std::make_unique<RecordingClosedGameTimer>();
  } else {
    notificationPoster_ = std::make_unique<LibnotifyPoster>();
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::optional<std::filesystem::path> explicitDir;
    if (config_.dataDir) explicitDir = std::filesystem::absolute(dataDir, ec);
    closedGameTimer_ = std::make_unique<SystemdUserTimer>(AssetPath("systemd"),
                                                          executable, explicitDir, UserUnitDirectory());
  }
  notifications_ = std::make_unique<LocalNotifications>(*prefs_, *services_->clock, *notificationPoster_);
  registry.Provide<LocalNotifications>(notifications_.get());
  registry.Provide<IClosedGameTimer>(closedGameTimer_.get());
}

// The window (or, headless, an offscreen image that only draws for screenshots), fonts, icons,
// and the audio output. The clips are synthesized on a worker once the window is open, while the
// fonts and icons load; the audio device opens on another.
Result<void> Engine::OpenPresentation() {
  if (config_.headless) {
    backend_ = std::make_unique<OffscreenBackend>(static_cast<int>(config_.windowSize.x),
                                                  static_cast<int>(config_.windowSize.y));
  } else {
    WindowOptions options;
    options.width = static_cast<int>(config_.windowSize.x);
    options.height = static_cast<int>(config_.windowSize.y);
    options.renderer = config_.renderer;
    options.position = config_.windowPosition;
    Result<std::unique_ptr<SdlWindowBackend>> window = SdlWindowBackend::Create(options);
    if (!window) return Error{window.ErrorMessage()};
    backend_ = std::move(window).Value();
  }
  clips_ = std::make_unique<ClipLibrary>(config_.headless ? ClipLibrary::MusicMaking::onFirstUse
                                                         : ClipLibrary::MusicMaking::onWorker);
  input_.SetScreenSize(backend_->TargetSize());
  drawList_ = std::make_unique<DrawList>();
  tessellator_ = std::make_unique<Tessellator>(*drawList_);
  uiBuffers_ = std::make_unique<UiDrawBuffers>();
  icons_ = std::make_unique<IconLibrary>(backend_->Textures(), AssetPath("icons").string());
  Result<std::unique_ptr<FontLibrary>> fonts = FontLibrary::Create();
  if (!fonts) return Error{fonts.ErrorMessage()};
  fonts_ = std::move(fonts).Value();
  glyphs_ = std::make_unique<GlyphAtlas>(*fonts_, backend_->Textures());
  mixer_ = std::make_unique<AudioMixer>();
  audioDevice_ = config_.headless ? OpenAudioOutput(*mixer_, true) : OpenAudioOutputInBackground(*mixer_);
  return {};
}

ScriptedClock* Engine::GetScriptedClock() { return services_->scriptedClock; }
ScriptedNetworkStatus* Engine::GetScriptedNetwork() { return services_->scriptedNetwork; }

void Engine::PushEvents(std::span<const InputEvent> events) {
  // Events wait here until the next Frame applies them; several calls before that frame add up in
  // order.
  frameEvents_.insert(frameEvents_.end(), events.begin(), events.end());
}

void Engine::Frame(double realSeconds) {
  input_.BeginFrame();
  if (!config_.headless) PollSdlEvents(frameEvents_);
  scripted_.TakeFrame(frameEvents_);
  input_.Apply(frameEvents_);
  frameEvents_.clear();
  if (input_.FocusChanged()) scene_->SendApplicationFocus(input_.Focused());
  if (input_.QuitRequested()) quitRequested_ = true;
  if (input_.Resized()) input_.SetScreenSize(backend_->TargetSize());
  if (input_.FullscreenToggled()) {
    if (auto* window = dynamic_cast<SdlWindowBackend*>(backend_.get())) window->ToggleFullscreen();
  }

  scene_->Tick(realSeconds);
  if (reloadRequested_) {
    reloadRequested_ = false;
    scene_->Clear();
    if (sceneBuilder_) {
      if (Result<void> built = sceneBuilder_(*scene_); !built) DebugLog("engine: the scene could not be built again: " + built.ErrorMessage());
    }
  }
  services_->Poll();
  ads_->Poll();
  notifications_->Poll();
  closedGameTimer_->Poll();
  if (ScriptedClock* clock = services_->scriptedClock) clock->AdvanceSeconds(realSeconds);
  if (!config_.headless) Render();
}

void Engine::Render() {
  drawList_->Clear();
  Camera* camera = Camera::Main(*scene_);
  Color background = Color::FromRgb(0xf4efe6);
  RenderContext context{*drawList_, *tessellator_, backend_->Textures(), *icons_, *glyphs_};
  if (camera) {
    camera->SetScreenSize(backend_->TargetSize());
    background = camera->BackgroundColor();
    DrawWorld(*scene_, *camera, context);
  }
  DrawCanvases(*scene_, context, *uiBuffers_);
  backend_->PresentChanges(*drawList_, background);
}

Result<void> Engine::Screenshot(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  // Only the folder named by --screenshots is made when missing; any other missing folder is an
  // error, so a typo in a path is not quietly made into a tree of folders.
  if (target.is_relative() && config_.screenshotsDir) {
    target = *config_.screenshotsDir / target;
    std::error_code ec;
    std::filesystem::create_directories(*config_.screenshotsDir, ec);
  }
  if (std::error_code ec; target.has_parent_path() && !std::filesystem::is_directory(target.parent_path(), ec)) {
    return Error{"the folder " + target.parent_path().string() + " does not exist"};
  }
  if (auto* window = dynamic_cast<SdlWindowBackend*>(backend_.get())) {
    window->RequestScreenshot(target.string());
    Render();
    return {};
  }
  Render();
  auto* offscreen = dynamic_cast<OffscreenBackend*>(backend_.get());
  if (!offscreen) return Error{"this renderer cannot take screenshots"};
  return offscreen->SavePng(target.string());
}

}  // namespace inkleap
