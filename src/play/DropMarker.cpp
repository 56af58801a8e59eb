#include "play/DropMarker.h"

#include <array>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "play/GameLayers.h"

namespace inkleap {

namespace {

constexpr float ARROW_SIZE = 0.42f;
// Runs of openings narrower than this get one arrow; wider ones one every ARROW_SPACING.
constexpr float ARROW_SPACING = 0.9f;
constexpr float BREATH_PER_SECOND = 1.2f;
constexpr float LOW_ALPHA = 0.45f;
constexpr float HIGH_ALPHA = 0.95f;
constexpr float BOB = 0.06f;
constexpr float TWO_PI = 6.2831853f;
constexpr int MAX_HITS = 8;

// Whether a ray down from `x` on the row meets the collector before any solid scenery.
bool LeadsToCollector(const PhysicsWorld& world, float x) {
  // A probe that starts inside scenery is no opening (and its ray would not see that scenery).
  if (world.OverlapPoint({x, DropMarker::ROW_Y}, LayerBit(layers::GROUND))) return false;

  std::array<RaycastHit2D, MAX_HITS> hits;
  const LayerMask layers = LayerBit(layers::GROUND) | LayerBit(layers::GOAL);
  const int count = world.RaycastAll({x, DropMarker::ROW_Y}, {0, -1}, DropMarker::PROBE_DEPTH, layers, hits, true);
  for (int i = 0; i < count; ++i) {
    const GameObject& object = hits[static_cast<size_t>(i)].collider->GetGameObject();
    if (object.CompareTag(tags::COLLECTOR)) return true;
    if (!hits[static_cast<size_t>(i)].collider->IsTrigger()) return false;
  }
  return false;
}

}  // namespace

void DropMarker::FixedUpdate() {
  // A step's FixedUpdate runs before the step moves the bodies: the second one sees them placed.
  if (built_ || ++steps_ < 2) return;
  built_ = true;
  Build();
}

void DropMarker::Build() {
  const PhysicsWorld& world = PhysicsWorld::Of(GetScene());
  // The openings as runs of probes that lead down to the collector.
  std::vector<std::pair<float, float>> runs;
  for (float x = -HALF_WIDTH; x <= HALF_WIDTH + 1e-4f; x += PROBE_STEP) {
    if (!LeadsToCollector(world, x)) continue;
    if (!runs.empty() && x - runs.back().second <= PROBE_STEP * 1.5f) {
      runs.back().second = x;
    } else {
      runs.emplace_back(x, x);
    }
  }
  for (const auto& [from, to] : runs) {
    const int count = std::max(1, static_cast<int>((to - from) / ARROW_SPACING) + 1);
    for (int i = 0; i < count; ++i) {
      arrowsAt.push_back(count == 1 ? 0.5f * (from + to) : from + (to - from) * i / (count - 1));
    }
  }
  for (const float x : arrowsAt) {
    GameObject& arrow = GetScene().CreateObject("DropArrow", &GetGameObject());
    arrow.GetTransform().SetPosition({x, ROW_Y});
    arrow.GetTransform().SetLocalRotation(-90.0f);
    SpriteRenderer& sprite = arrow.AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite::MakeIcon("next", ARROW_SIZE);
    sprite.color = color.WithAlpha(LOW_ALPHA);
    sprite.SetSortingLayerName("Effects");
    sprite.sortingOrder = 1;
    arrows_.emplace_back(&sprite);
  }
}

void DropMarker::Update() {
  clock_ += GetTime().UnscaledDeltaTime();
  const float breath = 0.5f - 0.5f * std::cos(clock_ * BREATH_PER_SECOND * TWO_PI);
  for (size_t i = 0; i < arrows_.size(); ++i) {
    SpriteRenderer* sprite = arrows_[i].Get();
    if (!sprite) continue;
    sprite->color = color.WithAlpha(LOW_ALPHA + (HIGH_ALPHA - LOW_ALPHA) * breath);
    sprite->GetTransform().SetPosition({arrowsAt[i], ROW_Y - BOB * breath});
  }
}

DropMarker& AddDropMarker(GameObject& content, Color color) {
  GameObject& object = content.GetScene().CreateObject("DropMarker", &content);
  DropMarker& marker = object.AddComponent<DropMarker>();
  marker.color = color;
  return marker;
}

}  // namespace inkleap
