#include "objects/Collector.h"

#include <algorithm>

#include "objects/Block.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameController.h"
#include "play/GameLayers.h"
#include "play/LevelMap.h"
#include "play/format/LevelObjects.h"

namespace inkleap {

namespace {

// The goal mode whose level map the collector reports to.
constexpr int DROP_MASS_MODE = 2;
// The side boxes: their width and how far above the catch area they reach, so a block thrown out
// over the side is caught too (world units).
constexpr float SIDE_WIDTH = 1.0f;
constexpr float SIDE_REACH = 12.0f;
// The mode box: a band as wide as the catch area, this thick.
constexpr float MODE_BAND = 0.2f;

}  // namespace

Collector& Collector::Create(Scene& scene, GameObject* parent, const CollectorDef& def) {
  GameObject& object = scene.CreateObject("Collector", parent);
  object.SetActive(false);
  object.SetTag(std::string(tags::COLLECTOR));
  object.SetLayer(layers::GOAL);
  for (int i = 0; i < BOX_COUNT; ++i) object.AddComponent<BoxCollider2D>().SetIsTrigger(true);
  Collector& collector = object.AddComponent<Collector>();
  collector.Place(def);
  object.SetActive(true);
  return collector;
}

void Collector::Place(const CollectorDef& def) {
  GetTransform().SetLocalPosition(def.position);
  bc = GetGameObject().GetComponents<BoxCollider2D>();
  if (static_cast<int>(bc.size()) < BOX_COUNT) return;
  const Vec2 size = def.size;
  const float sideHeight = size.y + SIDE_REACH;
  const float sideX = 0.5f * (size.x + SIDE_WIDTH);
  const float sideY = 0.5f * (sideHeight - size.y);
  bc[0]->SetSize(size);
  bc[0]->SetOffset({0, 0});
  bc[1]->SetSize({SIDE_WIDTH, sideHeight});
  bc[1]->SetOffset({-sideX, sideY});
  bc[2]->SetSize({SIDE_WIDTH, sideHeight});
  bc[2]->SetOffset({sideX, sideY});
  bc[MODE_BOX]->SetSize({size.x, MODE_BAND});
}

void Collector::SetCollector(float size) {
  bc = GetGameObject().GetComponents<BoxCollider2D>();
  if (static_cast<int>(bc.size()) <= MODE_BOX) {
    DebugLog("collector " + GetGameObject().Path() + " has fewer than " + std::to_string(BOX_COUNT) + " boxes");
    return;
  }
  bc[MODE_BOX]->SetOffset({0.0f, size});
}

void Collector::Clean() {
  totalMass.clear();
  collected_.clear();
}

void Collector::ResetLevel() {
  if (GameController::Instance) GameController::Instance->Retry();
}

void Collector::OnTriggerEnter2D(Collider2D& other) {
  if (!selectedLevelMap || selectedLevelMap->ModeNumber() != DROP_MASS_MODE) return;
  if (!other.GetGameObject().CompareTag(tags::BLOCK)) return;
  // Strokes carry no block: they hide themselves on touching the collector.
  Block* block = other.GetGameObject().GetComponent<Block>();
  if (!block) return;
  if (std::find(collected_.begin(), collected_.end(), block) != collected_.end()) return;
  collected_.emplace_back(block);

  const Rigidbody2D* body = block->rigidbody ? block->rigidbody : block->GetGameObject().GetComponent<Rigidbody2D>();
  float& collected = totalMass[block->type];
  collected += (body ? body->Mass() : 0.0f) * 100.0f;
  const auto whole = selectedLevelMap->totalMass.find(block->type);
  float percent = whole != selectedLevelMap->totalMass.end() && whole->second > 0.0f ? collected / whole->second : 0.0f;
  if (100.0f - percent <= WHOLE_TOLERANCE) percent = 100.0f;
  selectedLevelMap->OnBlockDetroyed(*block, percent);
  block->DelayDeactive(HIDE_DELAY_SECONDS);
}

}  // namespace inkleap
