#include "objects/Water.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "objects/ObjectLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "play/GameLayers.h"

namespace inkleap {

namespace {

// In front of blocks and star boxes, so they look submerged; behind stars and coins.
constexpr int WATER_ORDER = GOAL_ORDER - 1;
// The surface: a gentle wave of this height (world units) and length, drawn this wide.
constexpr float WAVE_HEIGHT = 0.035f;
constexpr float WAVE_LENGTH = 0.9f;
constexpr float SURFACE_WIDTH = 0.06f;
constexpr float POINTS_PER_UNIT = 12.0f;

}  // namespace

Water& Water::Create(GameObject& parent, const WaterDef& def) {
  GameObject& object = CreatePiece(parent, std::string(WaterDef::KIND), def.position, def.rotation);
  object.SetTag(std::string(tags::UNDERWATER));
  object.SetLayer(layers::GOAL);
  object.AddComponent<BoxCollider2D>(def.size).SetIsTrigger(true);
  Water& water = object.AddComponent<Water>();
  water.size = def.size;

  const Vec2 half = def.size * 0.5f;
  const Vec2 band[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  MeshRenderer& mesh = object.AddComponent<MeshRenderer>();
  mesh.SetOutline(band);
  mesh.material.color = BODY_COLOR;
  mesh.SetSortingLayerName(LEVEL_LAYER);
  mesh.sortingOrder = WATER_ORDER;

  GameObject& surface = object.GetScene().CreateObject("Surface", &object);
  LineRenderer& line = surface.AddComponent<LineRenderer>();
  line.useWorldSpace = false;
  const int count = std::max(2, static_cast<int>(def.size.x * POINTS_PER_UNIT) + 1);
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i) {
    const float x = -half.x + def.size.x * static_cast<float>(i) / static_cast<float>(count - 1);
    // The wave dips below the top edge only, so the line never rises above the water's box.
    const float y = half.y - WAVE_HEIGHT * 0.5f * (1.0f - std::cos(2.0f * PI * x / WAVE_LENGTH));
    points.push_back({x, y});
  }
  line.SetPositions(points);
  line.SetWidth(SURFACE_WIDTH);
  line.SetColor(SURFACE_COLOR);
  line.SetSortingLayerName(LEVEL_LAYER);
  line.sortingOrder = WATER_ORDER;
  object.SetActive(true);
  return water;
}

}  // namespace inkleap
