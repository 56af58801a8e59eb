#include "platform/core/Scene.h"

#include <algorithm>
#include <cassert>

namespace inkleap {

namespace {
// Accumulated float time rounds; a step due within this margin is taken now.
constexpr double STEP_TOLERANCE = 1e-9;
}  // namespace

Scene::Scene(uint64_t seed) : random_(seed) {}

Scene::~Scene() { Clear(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  GameObject& ref = *object;
  ref.parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(object));
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(std::move(object));
  }
  return ref;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  assert(it != roots_.end() && "not a root of this scene");
  std::unique_ptr<GameObject> owned = std::move(*it);
  // Erasing in place keeps the remaining roots in order, which decides the match that Find and
  // FindWithTag return first.
  roots_.erase(it);
  return owned;
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyQueued_) return;
  object.destroyQueued_ = true;
  objectsToDestroy_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroyQueued_) return;
  component.destroyQueued_ = true;
  componentsToDestroy_.emplace_back(&component);
}

// Retires the children before the object's own components, with the whole subtree still in memory.
// The loops go by index because a hook may add children or components while they run.
void Scene::RunDestroyHooks(GameObject& object) {
  object.destroyQueued_ = true;
  for (size_t i = 0; i < object.children_.size(); ++i) RunDestroyHooks(*object.children_[i]);
  for (size_t i = 0; i < object.components_.size(); ++i) RetireComponent(*object.components_[i]);
}

void Scene::RetireComponent(Component& c) {
  if (c.destroyed_) return;
  c.destroyQueued_ = true;  // from here on it schedules nothing new
  if (c.on_) {
    c.on_ = false;
    NoteRunning(c);
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  ++structureVersion_;
  // After its last hooks, so nothing they scheduled outlives the component.
  routines_.StopAll(&c);
  delayed_.CancelAll(&c);
  components_[c.sceneIndex_] = nullptr;
  componentsHaveGaps_ = true;
}

void Scene::DestroyImmediate(GameObject& object) {
  RunDestroyHooks(object);
  // Detached only after the hooks have run, so they still see the object in its place in the tree.
  std::unique_ptr<GameObject> owned = object.parent_ ? object.parent_->TakeChild(object) : TakeRoot(object);
  owned.reset();
}

void Scene::DestroyComponentNow(Component& c) {
  RetireComponent(c);
  auto& list = c.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

void Scene::Clear() {
  objectsToDestroy_.clear();
  componentsToDestroy_.clear();
  while (!roots_.empty()) DestroyImmediate(*roots_.back());
  CompactComponents();
}

void Scene::ProcessDestroyQueue() {
  // Hooks may queue more destruction; keep going until nothing is left.
  while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
    // The batch moves to a local because a hook may queue more while it is walked; those requests
    // wait for the next round of the outer loop.
    std::vector<Handle<Component>> components = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    for (auto& handle : components) {
      if (Component* c = handle.Get()) DestroyComponentNow(*c);
    }
    std::vector<Handle<GameObject>> objects = std::move(objectsToDestroy_);
    objectsToDestroy_.clear();
    for (auto& handle : objects) {
      // The handle gives null when the object has already gone, for example with an ancestor
      // earlier in the batch.
      if (GameObject* o = handle.Get()) DestroyImmediate(*o);
    }
  }
}

GameObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Name() != first) continue;
    if (slash == std::string_view::npos) return root.get();
    // For "Canvas/Menu" this looks for "Menu" below a root named "Canvas". When it is not there,
    // the search goes on to the next root of the same name.
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  std::vector<const GameObject*> stack;
  // Pushed in reverse so that the first root is popped first; with children pushed the same way,
  // the search runs depth first in list order. An inactive object is skipped with its whole
  // subtree.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (!o->ActiveInHierarchy()) continue;
    if (o->CompareTag(tag)) return const_cast<GameObject*>(o);
    for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& r : roots_) roots.push_back(r.get());
  return roots;
}

void Scene::Register(Component& component) {
  ++structureVersion_;
  component.sceneIndex_ = components_.size();
  components_.push_back(&component);
  running_.push_back(0);
}

void Scene::NoteRunning(const Component& component) {
  running_[component.sceneIndex_] = component.on_ && component.started_ ? 1 : 0;
}

void Scene::CompactComponents() {
  if (!componentsHaveGaps_) return;
  std::erase(components_, nullptr);
  running_.resize(components_.size());
  for (size_t i = 0; i < components_.size(); ++i) {
    components_[i]->sceneIndex_ = i;
    NoteRunning(*components_[i]);
  }
  componentsHaveGaps_ = false;
}

template <class Fn>
void Scene::ForEachRunning(Fn&& fn) {
  // The flags, not the components, are read to find the few that run among many (a level keeps
  // its menus, panels and pooled effects put away): a dense scan instead of a cache miss each.
  const size_t count = components_.size();  // components added now run from the next phase
  for (size_t i = 0; i < count; ++i) {
    if (running_[i] == 0) continue;
    Component* c = components_[i];
    if (c && c->on_ && c->started_) fn(*c);
  }
}

void Scene::RunStarts() {
  // Most frames start nothing: the pass over every component is skipped unless one came on.
  if (!startsPending_) return;
  startsPending_ = false;
  // Start may add components; they start in this same pass, before any update of theirs.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->on_ && !c->started_) {
      c->started_ = true;
      c->Start();
      // Start may have switched it off, destroyed it or cleared the scene.
      if (i < components_.size() && components_[i] == c) NoteRunning(*c);
    }
  }
}

void Scene::Tick(double realSeconds) {
  ++time_.frameCount_;
  // A two-second stall gives the simulation a third of a second, while realtime_ gains the full
  // two. A negative duration counts as zero.
  const float unscaled = static_cast<float>(std::min<double>(std::max(realSeconds, 0.0), Time::MAXIMUM_DELTA_TIME));
  time_.realtime_ += std::max(realSeconds, 0.0);
  time_.unscaledDeltaTime_ = unscaled;
  time_.unscaledTime_ += unscaled;
  time_.deltaTime_ = unscaled * time_.timeScale_;
  time_.time_ += time_.deltaTime_;

  // The remainder carries over between frames: at normal speed and 1/60 s a frame, the first adds
  // about 0.0167 and takes no step, and the second reaches 0.0333, takes one step of 0.02 and
  // leaves 0.0133. At time scale 0 nothing is added.
  time_.fixedAccumulator_ += time_.deltaTime_;
  while (time_.fixedAccumulator_ + STEP_TOLERANCE >= Time::FIXED_DELTA_TIME) {
    time_.fixedAccumulator_ -= Time::FIXED_DELTA_TIME;
    // Repeated for each step, so a component created in one step has started before the next
    // FixedUpdate.
    RunStarts();
    time_.inFixedStep_ = true;
    ForEachRunning([](Component& c) { c.FixedUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Time::FIXED_DELTA_TIME);
    // Cleared before AfterFixedStep, so handlers called from there read the frame's delta from
    // DeltaTime, not the fixed step.
    time_.inFixedStep_ = false;
    time_.fixedTime_ += Time::FIXED_DELTA_TIME;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterFixedStep();
  }

  RunStarts();
  ForEachRunning([](Component& c) { c.Update(); });
  delayed_.RunDue();
  routines_.ResumeAll();
  ForEachRunning([](Component& c) { c.LateUpdate(); });
  ProcessDestroyQueue();
  // Done once the phases are over, when no loop of this frame is still walking components_ by
  // index.
  CompactComponents();
  // By index: a system may add another (physics joins the scene on first use).
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
}

void Scene::SendApplicationFocus(bool hasFocus) {
  ForEachRunning([&](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Scene::SendApplicationQuit() {
  ForEachRunning([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace inkleap
