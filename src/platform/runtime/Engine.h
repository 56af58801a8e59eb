#pragma once
// The running engine: the scene and everything around it — preference store, outside services,
// input, renderer, audio — put together for a windowed or a headless run. One frame is
// input -> scene tick -> service callbacks -> render.

#include <deque>
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "platform/core/Scene.h"
#include "platform/runtime/EngineConfig.h"

namespace inkleap {

class PreferenceStore;
class ScriptedClock;
class ScriptedNetworkStatus;
struct Services;

// What a scripted finger does in a frame.
enum class PointerAction { Down, Move, Up };

class Engine {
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
  // The scripted clock and network of a headless run; null with a window.
  ScriptedClock* GetScriptedClock();
  ScriptedNetworkStatus* GetScriptedNetwork();

  // Scripted input for the next frame (headless driver): a finger at a screen point, the back key.
  void QueuePointer(PointerAction action, Vec2 screenPixels);
  void QueueBackKey();
  Vec2 LastPointerPosition() const { return lastPointer_; }

  // Runs one frame of `realSeconds`.
  void Frame(double realSeconds);

  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

 private:
  explicit Engine(const EngineConfig& config);

  EngineConfig config_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Scene> scene_;  // after the services its components use
  struct QueuedPointer {
    PointerAction action;
    Vec2 position;
  };
  std::deque<QueuedPointer> pointerQueue_;
  int backKeysQueued_ = 0;
  Vec2 lastPointer_{};
  bool quitRequested_ = false;
};

}  // namespace inkleap
