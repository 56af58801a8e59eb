#pragma once
// Handle<T>: a weak reference to a game object or component that reads as null once the target
// is destroyed. Hold one wherever the target may die first (level content, strokes, panels' targets).

#include <type_traits>

#include "platform/core/Object.h"

namespace inkleap {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target && target->Handles()) {
      table_ = target->Handles();
      key_ = target->HandleKey();
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  // The target, or null when it was destroyed (or never set).
  T* Get() const {
    if (!table_) return nullptr;
    Object* object = table_->Resolve(key_);
    return object ? static_cast<T*>(object) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { table_ = nullptr; }

 private:
  HandleTable* table_ = nullptr;
  HandleTable::Key key_{};
};

}  // namespace inkleap
