#pragma once
// A flat hash map from a collider pair's key to its slot in the contact tracker: open addressing
// with linear probing and backward-shift deletion, so steady play allocates nothing.

#include <cstdint>
#include <vector>

namespace inkleap {

class PairMap {
 public:
  static constexpr uint32_t NONE = 0xFFFFFFFFu;

  PairMap() { keys_.assign(64, EMPTY); values_.assign(64, NONE); }

  uint32_t Find(uint64_t key) const {
    for (size_t i = Home(key);; i = (i + 1) & Mask()) {
      if (keys_[i] == key) return values_[i];
      if (keys_[i] == EMPTY) return NONE;
    }
  }

  void Insert(uint64_t key, uint32_t value) {
    if ((count_ + 1) * 2 > keys_.size()) Grow();
    size_t i = Home(key);
    while (keys_[i] != EMPTY && keys_[i] != key) i = (i + 1) & Mask();
    if (keys_[i] == EMPTY) ++count_;
    keys_[i] = key;
    values_[i] = value;
  }

  void Erase(uint64_t key) {
    size_t i = Home(key);
    while (keys_[i] != key) {
      if (keys_[i] == EMPTY) return;
      i = (i + 1) & Mask();
    }
    // Shift later entries of the run back so every probe sequence stays unbroken.
    for (size_t j = (i + 1) & Mask(); keys_[j] != EMPTY; j = (j + 1) & Mask()) {
      const size_t home = Home(keys_[j]);
      const bool movable = (j > i) ? (home <= i || home > j) : (home <= i && home > j);
      if (movable) {
        keys_[i] = keys_[j];
        values_[i] = values_[j];
        i = j;
      }
    }
    keys_[i] = EMPTY;
    values_[i] = NONE;
    --count_;
  }

  size_t Size() const { return count_; }

 private:
  static constexpr uint64_t EMPTY = 0;  // pair keys are never 0: collider ids start at 1

  size_t Mask() const { return keys_.size() - 1; }
  size_t Home(uint64_t key) const {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<size_t>(key) & Mask();
  }
  void Grow() {
    std::vector<uint64_t> keys = std::move(keys_);
    std::vector<uint32_t> values = std::move(values_);
    keys_.assign(keys.size() * 2, EMPTY);
    values_.assign(keys.size() * 2, NONE);
    count_ = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != EMPTY) Insert(keys[i], values[i]);
    }
  }

  std::vector<uint64_t> keys_;
  std::vector<uint32_t> values_;
  size_t count_ = 0;
};

}  // namespace inkleap
