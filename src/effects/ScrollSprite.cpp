/*
 * Covers a draw area with a grid of faint arrow tiles and slides their texture. AddTo turns a
 * holder object to the area's pull and puts a ScrollSprite on each tile; Start then colours the
 * tile's material from the enclosing draw area and starts a routine that steps the offset once a
 * frame. An area without a pull gets unturned tiles that swing in place.
 */
#include "effects/ScrollSprite.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/DrawArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/graphics/SpriteRenderer.h"

namespace inkleap {

namespace {

constexpr const char* ICON = "next";
// Side of one tile of the texture, world units, and its opacity over the area colour.
constexpr float TILE = 0.9f;
constexpr float ALPHA = 0.05f;
// Over the area's fill, with its glyphs and under its arrows.
constexpr int ORDER = 1;

}  // namespace

void ScrollSprite::AddTo(DrawArea& area, Vec2 size) {
  Scene& scene = area.GetScene();
  const std::optional<float> pull = StrokePullDegrees(area.typeArea);
  const float degrees = pull.value_or(0.0f);
  // The tiles run along the pull: +x of the field is the way strokes fall.
  const bool across = std::abs(std::sin(degrees * DEG2RAD)) > 0.5f;
  // The field is laid out in the turned holder's frame, so a vertical pull swaps the sides: an
  // area of 4 by 2 with a pull of 90 degrees needs a field of 2 by 4.
  const Vec2 field = across ? Vec2{size.y, size.x} : size;
  // Rounding to whole tiles lets them fill the field exactly: a side of 2 gives 2 / 0.9 = 2.2, so
  // two tiles of 1.0. The minimum of one keeps a very short side from dividing by zero.
  const int columns = std::max(1, static_cast<int>(std::lround(field.x / TILE)));
  const int rows = std::max(1, static_cast<int>(std::lround(field.y / TILE)));
  const Vec2 tile{field.x / columns, field.y / rows};
  GameObject& holder = scene.CreateObject("Scroll", &area.GetGameObject());
  holder.GetTransform().SetLocal({}, degrees, {1, 1});
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      GameObject& object = scene.CreateObject("ScrollSprite", &holder);
      object.GetTransform().SetLocalPosition(
          {-0.5f * field.x + (column + 0.5f) * tile.x, -0.5f * field.y + (row + 0.5f) * tile.y});
      SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
      sprite.sprite = Sprite::MakeIcon(ICON, std::min(tile.x, tile.y));
      sprite.size = tile;
      sprite.sprite.preserveAspect = false;
      sprite.color = Color::White().WithAlpha(ALPHA);
      sprite.SetSortingLayerName("Background");
      sprite.sortingOrder = ORDER;
      object.AddComponent<ScrollSprite>().isLoop = !pull.has_value();
    }
  }
}

void ScrollSprite::Start() {
  SpriteRenderer* sprite = GetGameObject().GetComponent<SpriteRenderer>();
  if (!sprite) return;
  _material = &sprite->material;
  if (const DrawArea* area = GetGameObject().GetComponentInParent<DrawArea>()) {
    _material->SetColor("_Color", area->GetColorType());
  }
  StartRoutine(Scrolling());
}

// A swing begins at 1.0 going down, turns near 0.9 after about ten calls and then climbs towards
// 1.1.
void ScrollSprite::Scroll() {
  if (isLoop) {
    speed += static_cast<float>(direct) * STEP;
    if (speed <= LOOP_LOW || speed >= LOOP_HIGH) direct = -direct;
  } else {
    speed -= STEP;
  }
  if (_material) _material->SetVector("_Offset", {speed, 1.0f});
}

Routine ScrollSprite::Scrolling() {
  while (true) {
    Scroll();
    co_await NextFrame();
  }
}

}  // namespace inkleap
