#pragma once
// Slots with generations: an object takes a slot while it lives; freeing the slot bumps its
// generation, so every handle taken earlier reads as null from then on.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace inkleap {

class Object;

class HandleTable {
 public:
  struct Key {
    uint32_t index = 0;
    uint32_t generation = 0;
  };

  // Gives `object` a slot and returns its key.
  Key Acquire(Object* object);
  // Frees the slot of `key`; handles with this key read null from now on.
  void Release(Key key);
  // The object under `key`, or null once it was released.
  Object* Resolve(Key key) const {
    return key.index < slots_.size() && slots_[key.index].generation == key.generation ? slots_[key.index].object
                                                                                          : nullptr;
  }
  // Number of live objects.
  size_t LiveCount() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;  // never 0, so a default Key resolves to nothing
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace inkleap
