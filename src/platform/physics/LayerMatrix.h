#pragma once
// The 32 physics layers: their names and which pairs collide. Every pair collides until told not to.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/physics/PhysicsTypes.h"

namespace inkleap {

class LayerMatrix {
 public:
  static constexpr int LAYER_COUNT = 32;

  // Names the conventional layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
  LayerMatrix();

  // Names a layer (0..31); an empty name clears it.
  void SetLayerName(int layer, std::string name);
  const std::string& LayerName(int layer) const;
  // The layer with this name, or -1.
  int LayerFromName(std::string_view name) const;
  // The mask of the named layers; unknown names add nothing.
  LayerMask GetMask(std::initializer_list<std::string_view> names) const;

  // Makes layers a and b pass through each other (or collide again); symmetric.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // The layers that `layer` collides with.
  LayerMask CollisionMask(int layer) const { return masks_[static_cast<size_t>(layer)]; }
  bool Collide(int a, int b) const { return (masks_[static_cast<size_t>(a)] & LayerBit(b)) != 0; }

 private:
  std::array<std::string, LAYER_COUNT> names_;
  std::array<LayerMask, LAYER_COUNT> masks_;
};

}  // namespace inkleap
