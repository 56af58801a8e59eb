#pragma once
// The running engine: the scene and everything around it — preference store, outside services,
// input, renderer, audio — put together for a windowed or a headless run. One frame is
// input -> scene tick -> service callbacks -> render.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneReload.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputState.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/runtime/EngineConfig.h"

namespace inkleap {

class AudioDevice;
class CloudService;
class IClipboard;
class AudioMixer;
class ClipLibrary;
class DrawList;
class FileAnalytics;
class FontLibrary;
class GlyphAtlas;
class HouseAdNetwork;
class IClosedGameTimer;
class INotificationPoster;
class IconLibrary;
class LocalNotifications;
class PreferenceStore;
class RecordingAnalytics;
class IUrlOpener;
class IInstalledApps;
class RenderBackend;
class ScriptedClock;
class ScriptedNetworkStatus;
class Tessellator;
struct Services;
struct UiDrawBuffers;

class Engine : public ISceneReloader {
 public:
  // Opens the data directory and the preference store and picks the services; fails with one
  // clear line when the data directory cannot be used.
  static Result<std::unique_ptr<Engine>> Create(const EngineConfig& config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& Config() const { return config_; }
  Scene& GetScene() { return *scene_; }
  PreferenceStore& Prefs() { return *prefs_; }
  Services& GetServices() { return *services_; }
  // The house-ad network (also the scene's IAdNetwork).
  HouseAdNetwork& Ads() { return *ads_; }
  // The local notifications: the schedule and the poster that shows what comes due.
  LocalNotifications& Notifications() { return *notifications_; }
  // The scripted clock and network of a headless run; null with a window.
  ScriptedClock* GetScriptedClock();
  ScriptedNetworkStatus* GetScriptedNetwork();

  // This frame's input (pointer, back key, focus).
  InputState& Input() { return input_; }
  // Events for the coming frames of a headless run (the driver's finger and back key), one
  // pointer event or back press per frame.
  ScriptedInput& Scripted() { return scripted_; }
  // Events for the coming frames from any source (the window's event pump).
  void PushEvents(std::span<const InputEvent> events);

  // Runs one frame of `realSeconds`: input, the scene's tick, service and ad callbacks, and (with a
  // window) the picture.
  void Frame(double realSeconds);
  // Builds the current frame's draw list from the scene and presents it (a windowed frame does
  // this itself; a headless run draws only when asked).
  void DrawFrame() { Render(); }
  // Draws the current frame now and writes it to a PNG file (relative paths go into the
  // screenshots directory when there is one). Works headless.
  Result<void> Screenshot(const std::filesystem::path& file);

  RenderBackend& Renderer() { return *backend_; }
  IconLibrary& Icons() { return *icons_; }
  GlyphAtlas& Glyphs() { return *glyphs_; }
  AudioMixer& Mixer() { return *mixer_; }
  const ClipLibrary& Clips() { return *clips_; }

  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  // What builds the scene; a reload destroys every object and runs it again.
  void SetSceneBuilder(std::function<Result<void>(Scene&)> build) { sceneBuilder_ = std::move(build); }
  // The scene is rebuilt after the current frame (the engine is the scene's ISceneReloader).
  void RequestReload() override { reloadRequested_ = true; }

 private:
  explicit Engine(const EngineConfig& config);

  Result<void> OpenPresentation();
  void OpenNotifications(const std::filesystem::path& dataDir);
  // Builds this frame's draw list from the scene (world, then canvases) and presents it.
  void Render();

  EngineConfig config_;
  std::optional<DataDirectoryLock> dataLock_;  // let go after everything that writes the directory
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<FileAnalytics> analyticsFile_;
  std::unique_ptr<RecordingAnalytics> analyticsRecording_;
  std::unique_ptr<IUrlOpener> urlOpener_;
  std::unique_ptr<INotificationPoster> notificationPoster_;
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<IClosedGameTimer> closedGameTimer_;
  std::unique_ptr<IInstalledApps> installedApps_;
  std::unique_ptr<IClipboard> clipboard_;
  std::unique_ptr<CloudService> cloud_;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<DrawList> drawList_;
  std::unique_ptr<Tessellator> tessellator_;
  std::unique_ptr<UiDrawBuffers> uiBuffers_;
  std::unique_ptr<IconLibrary> icons_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<GlyphAtlas> glyphs_;
  std::unique_ptr<ClipLibrary> clips_;
  std::unique_ptr<AudioMixer> mixer_;
  std::unique_ptr<AudioDevice> audioDevice_;
  std::unique_ptr<Scene> scene_;  // after the services its components use
  std::unique_ptr<HouseAdNetwork> ads_;  // after the scene it draws its ads in
  InputState input_;
  ScriptedInput scripted_;
  std::vector<InputEvent> frameEvents_;
  bool quitRequested_ = false;
  bool reloadRequested_ = false;
  std::function<Result<void>(Scene&)> sceneBuilder_;
};

}  // namespace inkleap
