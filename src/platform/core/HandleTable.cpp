/*
 * Hands out slots by index and reuses the most recently freed one first; the generation tells
 * successive tenants apart: after key {3, 1} is released, slot 3 is next issued as {3, 2}.
 */
#include "platform/core/HandleTable.h"

#include <cassert>

namespace inkleap {

HandleTable::Key HandleTable::Acquire(Object* object) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].object = object;
  return {index, slots_[index].generation};
}

void HandleTable::Release(Key key) {
  assert(Resolve(key) != nullptr && "releasing a handle slot twice");
  Slot& slot = slots_[key.index];
  slot.object = nullptr;
  ++slot.generation;
  // On wrap-around, skips the 0 reserved for default keys.
  if (slot.generation == 0) slot.generation = 1;
  free_.push_back(key.index);
}

}  // namespace inkleap
