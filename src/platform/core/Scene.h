#pragma once
// The scene: owns every game object, the frame time, the random source, the routines and
// delayed calls, and the engine systems; runs one frame at a time in a fixed order:
//   fixed steps (FixedUpdate, physics, contact events) -> Update -> delayed calls -> routines
//   -> LateUpdate -> deferred destruction -> systems' end of frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DelayedCalls.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/HandleTable.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneSystem.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"

namespace inkleap {

// A factory of object trees: the game's "templates"; each call builds a fresh copy.
using ObjectTemplate = std::function<GameObject&(Scene& scene, GameObject* parent)>;

class Scene {
 public:
  explicit Scene(uint64_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A new active object under `parent` (null: a root).
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A fresh copy of a template under `parent`.
  GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr) {
    return objectTemplate(*this, parent);
  }
  // Destroys the object and its subtree at the end of this frame.
  void Destroy(GameObject& object);
  // Removes one component at the end of this frame.
  void Destroy(Component& component);
  // Destroys at once (OnDisable, OnDestroy, then freed). Not from inside the object's own hooks.
  void DestroyImmediate(GameObject& object);
  // Destroys every object now (a scene reload); systems stay.
  void Clear();

  // The object at a path from the roots ("Canvas/Menu/Play"), or null.
  GameObject* Find(std::string_view path) const;
  // The first active object with this tag, or null.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> Roots() const;
  // The first component of type T anywhere in the scene (inactive objects only when asked).
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (const auto& root : roots_) {
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> found;
    FindComponents(found, includeInactive);
    return found;
  }
  // The same into `found` (emptied first), whose memory a caller reuses frame after frame.
  template <class T>
  void FindComponents(std::vector<T*>& found, bool includeInactive = false) const {
    found.clear();
    for (const auto& root : roots_) root->CollectInChildren(found, includeInactive);
  }
  // Counts the changes that may change what FindComponents finds or its order: a component
  // added or destroyed, an object activated or deactivated in the hierarchy, moved to another
  // parent or place among its siblings.
  uint64_t StructureVersion() const { return structureVersion_; }

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Random& GetRandom() { return random_; }
  RoutineScheduler& Routines() { return routines_; }
  DelayedCalls& Delayed() { return delayed_; }
  HandleTable& Handles() { return handles_; }
  // The outside services the app provided (preference store, clocks, audio ...).
  ServiceRegistry& Services() { return services_; }
  const ServiceRegistry& Services() const { return services_; }
  size_t ObjectCount() const { return handles_.LiveCount(); }

  // Adds an engine system; the scene owns it.
  template <class S>
  S& AddSystem(std::unique_ptr<S> system) {
    S& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class S>
  S* GetSystem() const {
    for (const auto& s : systems_) {
      if (auto* typed = dynamic_cast<S*>(s.get())) return typed;
    }
    return nullptr;
  }

  // Runs one frame that took `realSeconds` (clamped for the simulation; see Time).
  void Tick(double realSeconds);
  // Tells every running component that the application gained or lost focus.
  void SendApplicationFocus(bool hasFocus);
  // Tells every running component that the application is quitting.
  void SendApplicationQuit();

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  // Keeps the component's running flag (on and started) as it stands.
  void NoteRunning(const Component& component);
  std::unique_ptr<GameObject> TakeRoot(GameObject& root);
  void RunStarts();
  template <class Fn>
  void ForEachRunning(Fn&& fn);
  void ProcessDestroyQueue();
  void RunDestroyHooks(GameObject& object);
  void DestroyComponentNow(Component& component);
  // Its last hooks (OnDisable, OnDestroy), its routines and delayed calls stopped; freed later.
  void RetireComponent(Component& component);
  void CompactComponents();

  // Declared first so it outlives every object that holds a slot.
  HandleTable handles_;
  Time time_;
  Random random_;
  RoutineScheduler routines_{time_};
  DelayedCalls delayed_{time_};
  ServiceRegistry services_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // every live component, in creation order
  std::vector<uint8_t> running_;         // by component: 1 while it is on and started
  bool componentsHaveGaps_ = false;
  bool startsPending_ = false;  // some component came on and has not started yet
  uint64_t structureVersion_ = 0;
  std::vector<Handle<GameObject>> objectsToDestroy_;
  std::vector<Handle<Component>> componentsToDestroy_;
};

// The components of type T in a scene, as FindComponents finds them, looked for again only once
// the scene's structure changed: an idle frame walks no hierarchy.
template <class T>
class FoundComponents {
 public:
  const std::vector<T*>& In(const Scene& scene, bool includeInactive = false) {
    if (version_ != scene.StructureVersion() || includeInactive != includeInactive_ || !valid_) {
      scene.FindComponents(found_, includeInactive);
      version_ = scene.StructureVersion();
      includeInactive_ = includeInactive;
      valid_ = true;
    }
    return found_;
  }

 private:
  std::vector<T*> found_;
  uint64_t version_ = 0;
  bool includeInactive_ = false;
  bool valid_ = false;
};

}  // namespace inkleap
