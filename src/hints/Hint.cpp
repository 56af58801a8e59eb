#include "hints/Hint.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "play/format/LevelObjects.h"

namespace inkleap {

namespace {

// Hint lines sit above the level's objects, under the effects of play.
constexpr const char* HINT_LAYER = "Effects";
// The line: the game's ink colour, faint; short dashes with round caps read as dots (world units).
constexpr Color LINE_COLOR{0x33 / 255.0f, 0x30 / 255.0f, 0x4D / 255.0f, 0.4f};
constexpr float LINE_WIDTH = 0.08f;
constexpr float DOT_LENGTH = 0.09f;
constexpr float DOT_GAP = 0.12f;
// The badge at the line's start: a disc with the number on it.
constexpr Color BADGE_COLOR{0x33 / 255.0f, 0x30 / 255.0f, 0x4D / 255.0f, 0.7f};
constexpr float BADGE_SIZE = 0.32f;
constexpr float BADGE_FONT_SIZE = 0.22f;

}  // namespace

Hint& Hint::Create(GameObject& parent, const HintLineDef& def) {
  GameObject& object = parent.GetScene().CreateObject("Hint " + std::to_string(def.number), &parent);
  Hint& hint = object.AddComponent<Hint>();
  hint.number = def.number;
  hint.isTutorial = def.isTutorial;
  hint.points = def.points;
  return hint;
}

void Hint::Init() {
  if (look_ || points.empty()) return;
  Scene& scene = GetScene();
  look_ = &scene.CreateObject("Look", &GetGameObject());
  look_->SetActive(false);

  // The points are in the level's space, which the hint's holder shares.
  LineRenderer& line = look_->AddComponent<LineRenderer>();
  line.useWorldSpace = false;
  line.SetWidth(LINE_WIDTH);
  line.SetColor(LINE_COLOR);
  line.material.dashLength = DOT_LENGTH;
  line.material.gapLength = DOT_GAP;
  line.SetPositions(points);
  line.SetSortingLayerName(HINT_LAYER);

  GameObject& badge = scene.CreateObject("Badge", look_);
  badge.GetTransform().SetLocalPosition(points.front());
  SpriteRenderer& disc = badge.AddComponent<SpriteRenderer>();
  disc.sprite = Sprite::MakeCircle(BADGE_SIZE);
  disc.color = BADGE_COLOR;
  disc.SetSortingLayerName(HINT_LAYER);
  disc.sortingOrder = 1;
  TextMesh& label = badge.AddComponent<TextMesh>();
  label.text = std::to_string(number);
  label.fontSize = BADGE_FONT_SIZE;
  label.bold = true;
  label.SetSortingLayerName(HINT_LAYER);
  label.sortingOrder = 2;
}

void Hint::Active() {
  // The level map keeps its hint holder hidden during play; a line made available shows under it.
  GameObject& object = GetGameObject();
  object.SetActive(true);
  if (GameObject* holder = object.Parent(); holder && !holder->ActiveSelf()) holder->SetActive(true);
}

void Hint::Show() {
  if (look_) look_->SetActive(true);
}

void Hint::Hide() {
  if (look_) look_->SetActive(false);
}

void Hint::Deactive() { GetGameObject().SetActive(false); }

bool Hint::IsShown() const { return look_ && look_->ActiveInHierarchy(); }

}  // namespace inkleap
