/*
 * Stores a name and a 32-bit collision mask for each layer. Bit b of row a says whether a and b
 * collide, and both rows of a pair are changed together so either order gives the same answer.
 * Changing a mask here does not touch existing contacts; PhysicsWorld refilters its colliders for
 * that.
 */
#include "platform/physics/LayerMatrix.h"

#include <cassert>

namespace inkleap {

namespace {
void CheckLayer([[maybe_unused]] int layer) { assert(layer >= 0 && layer < LayerMatrix::LAYER_COUNT && "layers are 0..31"); }
}  // namespace

LayerMatrix::LayerMatrix() {
  masks_.fill(ALL_LAYERS);
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

void LayerMatrix::SetLayerName(int layer, std::string name) {
  CheckLayer(layer);
  names_[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& LayerMatrix::LayerName(int layer) const {
  CheckLayer(layer);
  return names_[static_cast<size_t>(layer)];
}

int LayerMatrix::LayerFromName(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty search would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < LAYER_COUNT; ++i) {
    if (names_[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

LayerMask LayerMatrix::GetMask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view name : names) {
    const int layer = LayerFromName(name);
    // "Water" and "UI" give 16 | 32 = 48.
    if (layer >= 0) mask |= LayerBit(layer);
  }
  return mask;
}

void LayerMatrix::IgnoreLayerCollision(int a, int b, bool ignore) {
  CheckLayer(a);
  CheckLayer(b);
  auto& ma = masks_[static_cast<size_t>(a)];
  auto& mb = masks_[static_cast<size_t>(b)];
  if (ignore) {
    // For layers 4 and 5 this clears bit 5 in row 4 and bit 4 in row 5. With a == b both
    // references name the same row, which still works.
    ma &= ~LayerBit(b);
    mb &= ~LayerBit(a);
  } else {
    ma |= LayerBit(b);
    mb |= LayerBit(a);
  }
}

bool LayerMatrix::GetIgnoreLayerCollision(int a, int b) const {
  CheckLayer(a);
  CheckLayer(b);
  return !Collide(a, b);
}

}  // namespace inkleap
