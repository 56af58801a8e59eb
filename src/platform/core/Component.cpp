/*
 * Turns a component on and off and hands its timed work to the scene. SetEnabled and the activity
 * changes of GameObject both end in RefreshState, which calls hooks only when the wanted state
 * differs from on_. Routines and delayed calls sit in the scene's schedulers with this component
 * as their owner. The component must be attached to an object first, since everything is reached
 * through gameObject_.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace inkleap {

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }
Scene& Component::GetScene() const { return gameObject_->GetScene(); }
Time& Component::GetTime() const { return GetScene().GetTime(); }
Random& Component::GetRandom() const { return GetScene().GetRandom(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshState();
}

void Component::RefreshState() {
  if (destroyed_) return;
  const bool active = gameObject_->ActiveInHierarchy();
  if (active && !awoken_) {
    // Set before the hook, so a nested refresh from inside Awake cannot run it twice.
    awoken_ = true;
    Awake();
  }
  // Read after Awake: if that hook calls SetEnabled(false), neither OnEnable nor OnDisable runs.
  const bool shouldRun = active && enabled_ && awoken_ && !destroyed_;
  if (shouldRun != on_) {
    on_ = shouldRun;
    Scene& scene = gameObject_->GetScene();
    scene.NoteRunning(*this);
    if (on_) {
      // Start is not called here; the flag only tells the scene that one is waiting.
      if (!started_) scene.startsPending_ = true;
      OnEnable();
    } else {
      OnDisable();
    }
  }
  // An inactive object runs nothing, whether or not the component itself was switched off.
  if (!active) StopAllRoutines();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (destroyed_ || destroyQueued_) return 0;  // a component on its way out starts nothing
  if (!gameObject_->ActiveInHierarchy()) {
    DebugLog("routine not started: " + gameObject_->Path() + " is inactive");
    return 0;
  }
  return GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  // 0 is what StartRoutine returns when it started nothing, so its result can be passed on
  // unchecked.
  if (id != 0) GetScene().Routines().Stop(id);
}

void Component::StopAllRoutines() { GetScene().Routines().StopAll(this); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
  if (destroyed_ || destroyQueued_) return;
  // A repeat of 0 makes it a one-shot call. Unlike a routine, it is accepted while the object is
  // inactive.
  GetScene().Delayed().Add(this, std::move(name), delaySeconds, 0.0f, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
  if (destroyed_ || destroyQueued_) return;
  GetScene().Delayed().Add(this, std::move(name), delaySeconds, repeatSeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { GetScene().Delayed().Cancel(this, name); }
void Component::CancelInvoke() { GetScene().Delayed().CancelAll(this); }
bool Component::IsInvoking(std::string_view name) const { return GetScene().Delayed().IsPending(this, name); }

}  // namespace inkleap
