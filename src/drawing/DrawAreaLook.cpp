/*
 * Creates the visible parts of a draw area once and recolours them as often as needed. Build adds
 * the child objects and leaves pointers to them in the DrawArea; Tint later walks those pointers
 * and creates no objects, so it can run again for a new class. The pull decides the layout: with
 * one, arrows and glyphs share the grid, and without one, glyphs fill it and hatching is added.
 * Build appends to the area's lists, so a second call would double the look.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "drawing/DrawArea.h"
#include "drawing/DrawAreaLook_internal.h"
#include "effects/ScrollSprite.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/geometry/Shapes.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"

namespace inkleap {

namespace {

constexpr const char* AREA_LAYER = "Background";
// Sorting orders inside the background layer: fill, hatching and glyphs, arrows, border.
constexpr int FILL_ORDER = 0;
constexpr int MARK_ORDER = 1;
constexpr int ARROW_ORDER = 2;
constexpr int BORDER_ORDER = 3;
// Arrows shrink with a small area, down to this fraction of their length.
constexpr float SMALLEST_ARROW = 0.4f;

GameObject& Child(GameObject& parent, const char* name, Vec2 at, float degrees = 0.0f) {
  GameObject& object = parent.GetScene().CreateObject(name, &parent);
  object.GetTransform().SetLocal(at, degrees, {1, 1});
  return object;
}

void AddGlyphCell(DrawArea& area, std::vector<SpriteRenderer*>& glyphs, Vec2 at) {
  SpriteRenderer& sprite = Child(area.GetGameObject(), "Glyph", at).AddComponent<SpriteRenderer>();
  sprite.SetSortingLayerName(AREA_LAYER);
  sprite.sortingOrder = MARK_ORDER;
  // Shown once the area knows its class glyph.
  sprite.SetEnabled(false);
  glyphs.push_back(&sprite);
}

// The rotation sits on the child object, so the same outline serves whichever way the area pulls.
void AddArrow(DrawArea& area, std::vector<MeshRenderer*>& arrows, Vec2 at, float degrees, float length) {
  MeshRenderer& mesh = Child(area.GetGameObject(), "Arrow", at, degrees).AddComponent<MeshRenderer>();
  const std::vector<Vec2> outline = ArrowOutline(length);
  mesh.SetOutline(outline);
  mesh.SetSortingLayerName(AREA_LAYER);
  mesh.sortingOrder = ARROW_ORDER;
  arrows.push_back(&mesh);
}

// Lines at 45 degrees across the rectangle of half size `half`, kept inside it.
void AddHatching(DrawArea& area, std::vector<LineRenderer*>& lines, Vec2 half) {
  // Inset by half a line width, so the drawn thickness stays inside the rectangle too. An area no
  // wider or no higher than one line gets no hatching.
  const float a = half.x - 0.5f * DrawAreaLook::HATCH_WIDTH;
  const float b = half.y - 0.5f * DrawAreaLook::HATCH_WIDTH;
  if (a <= 0.0f || b <= 0.0f) return;
  // Neighbouring 45-degree lines lie step / sqrt(2) apart, so a true gap of 0.3 needs a vertical
  // offset of about 0.424.
  const float step = DrawAreaLook::HATCH_SPACING * std::sqrt(2.0f);
  // Lines y = x + c for c on a grid through the centre.
  const int reach = static_cast<int>((a + b) / step);
  // A line with |c| above a + b misses the rectangle. With half sizes 1 and 0.5, a + b is 1.465,
  // reach is 3 and k runs from -3 to 3, which gives seven lines.
  for (int k = -reach; k <= reach; ++k) {
    const float c = k * step;
    // Clips x so that both x and y = x + c stay in range. For k = 3 in that example c is about
    // 1.273, and x runs from -0.983 to -0.790.
    const float from = std::max(-a, -b - c);
    const float to = std::min(a, b - c);
    // Skips the stubs left where a line barely cuts a corner, and empty ranges.
    if (to - from <= DrawAreaLook::HATCH_WIDTH) continue;
    LineRenderer& line = Child(area.GetGameObject(), "Hatch", {}).AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.SetWidth(DrawAreaLook::HATCH_WIDTH);
    const Vec2 ends[] = {{from, from + c}, {to, to + c}};
    line.SetPositions(ends);
    line.SetSortingLayerName(AREA_LAYER);
    line.sortingOrder = MARK_ORDER;
    lines.push_back(&line);
  }
}

}  // namespace

void DrawAreaLook::Build(DrawArea& area, Vec2 size) {
  GameObject& object = area.GetGameObject();
  const Vec2 half = size * 0.5f;

  SpriteRenderer& fill = Child(object, "Fill", {}).AddComponent<SpriteRenderer>();
  fill.sprite = Sprite::MakeRect(size);
  fill.SetSortingLayerName(AREA_LAYER);
  fill.sortingOrder = FILL_ORDER;
  area.childSprite = &fill;
  ScrollSprite::AddTo(area, size);

  LineRenderer& border = Child(object, "Border", {}).AddComponent<LineRenderer>();
  border.useWorldSpace = false;
  border.loop = true;
  border.SetWidth(BORDER_WIDTH);
  const Vec2 corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  border.SetPositions(corners);
  border.SetSortingLayerName(AREA_LAYER);
  border.sortingOrder = BORDER_ORDER;
  area.border_ = &border;

  // A grid of cells spread evenly over the area, arrows and glyphs in turn like a chequerboard,
  // so even a small area shows both its pull and its class.
  const int columns = std::max(1, static_cast<int>(size.x / CELL));
  // At least one row and one column, so the divisions below never divide by zero in a tiny area.
  const int rows = std::max(1, static_cast<int>(size.y / CELL));
  // Cells stretch to use up the remainder: a width of 2 holds two whole cells of 0.9, so each
  // becomes 1 wide.
  const Vec2 cell{size.x / columns, size.y / rows};
  const std::optional<float> pull = StrokePullDegrees(area.typeArea);
  // Scaled by the shorter cell side: a cell of 0.5 gives 0.5 * 0.5 / 0.9, about 0.28. The clamp
  // keeps the length between 0.2 and 0.5.
  const float arrowLength = ARROW_LENGTH * std::clamp(std::min(cell.x, cell.y) / CELL, SMALLEST_ARROW, 1.0f);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 at{-half.x + (column + 0.5f) * cell.x, -half.y + (row + 0.5f) * cell.y};
      // Without a pull the test fails for every cell, so a Static area has glyphs throughout.
      if (pull && (row + column) % 2 == 0) {
        AddArrow(area, area.arrows_, at, *pull, arrowLength);
      } else {
        AddGlyphCell(area, area.glyphs_, at);
      }
    }
  }
  if (!pull) AddHatching(area, area.hatching_, half);
}

void DrawAreaLook::Tint(DrawArea& area, Color color, const std::string& glyph) {
  const bool solid = area.typeArea == AreaType::Static;
  if (SpriteRenderer* fill = area.childSprite) {
    fill->color = color;
    // The opacity goes into the material, not into fill->color, because DrawArea::GetColorType
    // returns that colour and SetColor copies it to flySprite.
    fill->material.color = Color::White().WithAlpha(solid ? STATIC_FILL_ALPHA : FILL_ALPHA);
  }
  if (area.border_) area.border_->SetColor(color.WithAlpha(BORDER_ALPHA));
  for (SpriteRenderer* sprite : area.glyphs_) {
    // With no glyph name the old icon is kept but the sprite is disabled below; a later call with
    // a name shows it again.
    if (!glyph.empty()) sprite->sprite = Sprite::MakeIcon(glyph, GLYPH_SIZE);
    sprite->color = color.WithAlpha(GLYPH_ALPHA);
    sprite->SetEnabled(!glyph.empty());
  }
  for (MeshRenderer* arrow : area.arrows_) arrow->material.color = color.WithAlpha(ARROW_ALPHA);
  for (LineRenderer* line : area.hatching_) line->SetColor(color.WithAlpha(HATCH_ALPHA));
}

}  // namespace inkleap
