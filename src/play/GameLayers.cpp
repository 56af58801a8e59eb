#include "play/GameLayers.h"

#include "platform/physics/PhysicsWorld.h"

namespace inkleap {

void ConfigureGameLayers(PhysicsWorld& world) {
  world.SetLayerName(layers::BLOCK, std::string(layers::BLOCK_NAME));
  world.SetLayerName(layers::ON_DRAW, std::string(layers::ON_DRAW_NAME));
  world.SetLayerName(layers::DRAW_AREA, std::string(layers::DRAW_AREA_NAME));
  world.SetLayerName(layers::GROUND, std::string(layers::GROUND_NAME));
  world.SetLayerName(layers::STAR_BOX, std::string(layers::STAR_BOX_NAME));
  world.SetLayerName(layers::GOAL, std::string(layers::GOAL_NAME));
  world.SetLayerName(layers::ROPE, std::string(layers::ROPE_NAME));
  // Draw areas are only ever found by point queries.
  for (int layer = 0; layer < 32; ++layer) world.IgnoreLayerCollision(layers::DRAW_AREA, layer);
  // The stroke being drawn and the finger's pointer pass through each other and through the
  // scenery; its triggers still meet goals (which test what enters them).
  world.IgnoreLayerCollision(layers::ON_DRAW, layers::ON_DRAW);
}

LayerMask DrawAreaMask() { return LayerBit(layers::DRAW_AREA); }

LayerMask GroundMask() { return LayerBit(layers::GROUND); }

LayerMask CheckingMask() { return LayerBit(layers::GROUND) | LayerBit(layers::BLOCK) | LayerBit(layers::STAR_BOX); }

}  // namespace inkleap
