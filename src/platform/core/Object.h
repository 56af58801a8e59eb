#pragma once
// Base of everything in a scene that can die while others still refer to it: game objects and
// components. It holds the slot that its Handles check.

#include "platform/core/HandleTable.h"

namespace inkleap {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() {
    if (table_) table_->Release(key_);
  }

  // The key its handles carry.
  HandleTable::Key HandleKey() const { return key_; }
  // The table that resolves its handles; null until the scene takes the object in.
  HandleTable* Handles() const { return table_; }

 protected:
  Object() = default;
  // Gives the object its slot; the scene calls this once when the object joins it.
  void BindHandle(HandleTable& table) {
    table_ = &table;
    key_ = table.Acquire(this);
  }

 private:
  HandleTable* table_ = nullptr;
  HandleTable::Key key_{};
};

}  // namespace inkleap
