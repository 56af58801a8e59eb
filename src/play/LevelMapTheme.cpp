// Colouring a level's working copy in its theme and measuring its height.

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "hints/Hint.h"
#include "objects/Block.h"
#include "platform/graphics/MeshRenderer.h"
#include "objects/Collector.h"
#include "objects/DeliverZone.h"
#include "objects/Star.h"
#include "objects/StarBox.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/CameraTarget.h"
#include "play/GameController.h"
#include "play/LevelMap.h"
#include "theme/SceneTheme.h"

namespace inkleap {

namespace {

// Child index of each holder in a content whose holders are not named.
constexpr int BLOCK_HOLDER_INDEX = 0;
constexpr int STAR_HOLDER_INDEX = 2;
constexpr int HINT_HOLDER_INDEX = 3;
constexpr int GOAL_HOLDER_INDEX = 4;
constexpr int STAR_BOX_HOLDER_INDEX = 5;
constexpr int NO_INDEX = -1;
constexpr std::array<std::string_view, 6> HOLDER_NAMES = {BLOCK_HOLDER, STAR_HOLDER,   HINT_HOLDER,
                                                          GOAL_HOLDER,  STAR_BOX_HOLDER, STATIC_HOLDER};
// Collector heights (the offset of its mode-dependent box) in the daily challenge and elsewhere.
constexpr float DAILY_COLLECTOR = 1.3f;
constexpr float COLLECTOR = 0.6f;
// The camera's start screen covers this much of a level's height.
constexpr float START_SCREEN_TOP = 2.0f;

// The holder `name` of `content`, or the child at `index` when none has that name. A holder is a
// plain grouping object, so a child that carries components of its own, or the name of another
// holder, is never taken by its index.
GameObject* FindHolder(const GameObject& content, std::string_view name, int index) {
  for (const auto& child : content.Children()) {
    if (child->Name() == name) return child.get();
  }
  if (index < 0) return nullptr;
  GameObject* child = content.Child(static_cast<size_t>(index));
  if (!child || !child->Components().empty()) return nullptr;
  if (std::find(HOLDER_NAMES.begin(), HOLDER_NAMES.end(), child->Name()) != HOLDER_NAMES.end()) return nullptr;
  return child;
}

}  // namespace

void LevelMap::InitTheme(int id) {
  const GameObject* root = content.Get();
  if (!root) return;
  const Color theme = SceneTheme::Instance ? SceneTheme::Instance->MaterialColor(id) : Color::White();
  float highest = -1.0f;
  auto measure = [&highest](const GameObject& object) {
    highest = std::max(highest, object.GetTransform().Position().y);
  };

  if (GameObject* scenery = FindHolder(*root, STATIC_HOLDER, NO_INDEX)) {
    for (const auto& piece : scenery->Children()) measure(*piece);
  }

  hint.clear();
  if (GameObject* hints = FindHolder(*root, HINT_HOLDER, HINT_HOLDER_INDEX)) {
    for (Hint* line : hints->GetComponentsInChildren<Hint>(true)) hint.emplace_back(line);
    hints->SetActive(false);
    for (const Handle<Hint>& line : hint) {
      if (line) line->Init();
    }
  }

  if (GameObject* stars = FindHolder(*root, STAR_HOLDER, STAR_HOLDER_INDEX)) {
    for (const auto& child : stars->Children()) {
      if (Star* star = child->GetComponent<Star>()) star->SetColor(theme);
      measure(*child);
    }
  }

  if (GameObject* boxes = FindHolder(*root, STAR_BOX_HOLDER, STAR_BOX_HOLDER_INDEX)) {
    for (const auto& child : boxes->Children()) {
      if (StarBox* box = child->GetComponent<StarBox>()) box->SetUp(*this, theme);
      if (CameraTarget* target = child->GetComponent<CameraTarget>()) cameraTarget = target;
      measure(*child);
    }
  }

  if (GameObject* goals = FindHolder(*root, GOAL_HOLDER, GOAL_HOLDER_INDEX)) {
    for (const auto& child : goals->Children()) {
      if (DeliverZone* zone = child->GetComponent<DeliverZone>()) zone->SetUp(theme);
      measure(*child);
    }
  }

  if (GameObject* blocks = FindHolder(*root, BLOCK_HOLDER, BLOCK_HOLDER_INDEX)) {
    // The blocks wear their class colour (the theme's for class None) themselves when they wake,
    // and are weighed once their bodies exist (WeighBlocks, when the level shows). A cuttable
    // block is drawn without its outline, an uncuttable one with it.
    for (const auto& child : blocks->Children()) {
      if (const Block* block = child->GetComponent<Block>(); block && block->mesh) {
        block->mesh->drawOutline = !block->isCutable;
      }
      measure(*child);
    }
  }

  mapSize = std::max(std::trunc(highest) - START_SCREEN_TOP, 0.0f);

  if (GameController::Instance && GameController::Instance->collector) {
    GameController::Instance->collector->SetCollector(levelData.mode == GameMode::challenge ? DAILY_COLLECTOR
                                                                                            : COLLECTOR);
  }
}

void LevelMap::WeighBlocks() {
  totalMass.clear();
  const GameObject* root = content.Get();
  GameObject* blocks = root ? FindHolder(*root, BLOCK_HOLDER, BLOCK_HOLDER_INDEX) : nullptr;
  if (!blocks) return;
  for (const auto& child : blocks->Children()) {
    const Block* block = child->GetComponent<Block>();
    if (!block) continue;
    const Rigidbody2D* body = block->rigidbody ? block->rigidbody : child->GetComponent<Rigidbody2D>();
    totalMass[block->type] += body ? body->Mass() : 0.0f;
  }
}

}  // namespace inkleap
