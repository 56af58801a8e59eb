#pragma once
// A behaviour attached to a game object. The scene calls its hooks: Awake once when its object is
// first active, OnEnable/OnDisable as it turns on and off, Start once before its first update,
// Update each frame, LateUpdate after every update, FixedUpdate each physics step, the contact
// hooks after a step, the application hooks, and OnDestroy at the end of the frame it is destroyed.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/RoutineScheduler.h"

namespace inkleap {

class Collider2D;
struct Collision2D;
class GameObject;
class Random;
class Scene;
class Time;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  Scene& GetScene() const;
  Time& GetTime() const;
  Random& GetRandom() const;

  // Whether the component itself is switched on (its object may still be inactive).
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Switched on and its object active in the hierarchy: the component is running.
  bool IsActiveAndEnabled() const { return on_; }

  // Starts a routine owned by this component; it stops when the object is deactivated or
  // destroyed. Returns 0 (and starts nothing) when the object is inactive.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Calls `call` after `delaySeconds` of scaled time, under `name` (so it can be cancelled).
  void Invoke(std::string name, float delaySeconds, std::function<void()> call);
  // Calls `call` after `delaySeconds`, then every `repeatSeconds`, until cancelled.
  void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  // Cancels every delayed call of this component.
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend struct ComponentEvents;

  // Brings on_ in line with enabled_ and the object's activity, calling the hooks.
  void RefreshState();

  GameObject* gameObject_ = nullptr;
  size_t sceneIndex_ = 0;
  bool enabled_ = true;
  bool on_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyQueued_ = false;
  bool destroyed_ = false;
};

// Entry points for engine systems (physics) that deliver contact events to components.
struct ComponentEvents {
  static void TriggerEnter(Component& c, Collider2D& other) { if (c.on_) c.OnTriggerEnter2D(other); }
  static void TriggerStay(Component& c, Collider2D& other) { if (c.on_) c.OnTriggerStay2D(other); }
  static void TriggerExit(Component& c, Collider2D& other) { if (c.on_) c.OnTriggerExit2D(other); }
  static void CollisionEnter(Component& c, const Collision2D& collision) {
    if (c.on_) c.OnCollisionEnter2D(collision);
  }
};

}  // namespace inkleap
