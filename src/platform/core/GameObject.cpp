/*
 * Keeps the tree of game objects: who owns whom, what is active and where things are placed. A
 * parent owns its children and the scene owns the roots, so moving a node means carrying its
 * unique_ptr from one list to another. SetActive and SetParent finish in RefreshActivity, which
 * caches the result and passes a change down to components and children. Moves, reordering and
 * activity changes also raise the scene's structureVersion_.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace inkleap {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {
  // A Handle made from an object without a table stays null, so binding happens before anyone can
  // refer to this one.
  BindHandle(scene.Handles());
}

GameObject::~GameObject() {
  // Descendants go before this object's own components; by member order alone, components_ would
  // be destroyed first.
  children_.clear();
  components_.clear();
}

void GameObject::SetLayer(int layer) {
  assert(layer >= 0 && layer < 32 && "layers are 0..31");
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivity();
}

void GameObject::RefreshActivity() {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // An unchanged result ends the walk: a child switched off itself stays off, with its whole
  // subtree, when the parent toggles.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  ++scene_.structureVersion_;
  // Components and children may be added by the hooks; walk by index.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshState();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  c.BindHandle(scene_.Handles());
  components_.push_back(std::move(component));
  scene_.Register(c);
  // Last, because it may run Awake and OnEnable at once, and those need the object, handle and
  // registration in place.
  c.RefreshState();
}

std::unique_ptr<GameObject> GameObject::TakeChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  assert(it != children_.end() && "not a child of this object");
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  return owned;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (const GameObject* p = parent; p; p = p->parent_) {
    assert(p != this && "an object cannot become its own descendant");
    // Where asserts are compiled out, a cycle is refused here before anything has changed.
    if (p == this) return;
  }
  // Read before the move, while the old parent still determines them.
  const Vec2 worldPosition = transform_.Position();
  const float worldRotation = transform_.Rotation();
  const Vec2 worldScale = transform_.LossyScale();

  // Between the two lists this local pointer is the sole owner and keeps the object alive.
  std::unique_ptr<GameObject> self = parent_ ? parent_->TakeChild(*this) : scene_.TakeRoot(*this);
  ++scene_.structureVersion_;
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else {
    scene_.roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    const Transform* p = transform_.Parent();
    // World scale 6 under a parent of scale 2 becomes local 3; a parent scale of 0 gives 0 instead
    // of a division by zero.
    const Vec2 parentScale = p ? p->LossyScale() : Vec2{1, 1};
    transform_.SetLocal(p ? p->InverseTransformPoint(worldPosition) : worldPosition,
                        p ? worldRotation - p->Rotation() : worldRotation,
                        {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                         parentScale.y != 0 ? worldScale.y / parentScale.y : 0});
  } else {
    transform_.MarkDirty();
  }
  // Hooks run only now, so they see the new parent and placement.
  RefreshActivity();
}

size_t GameObject::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_.roots_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto& siblings = parent_ ? parent_->children_ : scene_.roots_;
  const size_t current = SiblingIndex();
  // The index counts after removal: in A, B, C, moving A to 1 gives B, A, C, and 9 is cut to 2,
  // the end.
  index = std::min(index, siblings.size() - 1);
  std::unique_ptr<GameObject> self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  ++scene_.structureVersion_;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  // An empty path returns this object itself, and a trailing slash is ignored. Inactive children
  // are found too.
  while (!path.empty() && node) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name_ == step) {
        next = child.get();
        break;
      }
    }
    node = next;
  }
  return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

}  // namespace inkleap
