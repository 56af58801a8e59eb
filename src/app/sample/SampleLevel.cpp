/*
 * Builds a fixed set piece under one root object, so moving the root to the origin places every
 * piece at once. The layout constants are local to that root; the helpers turn them into child
 * objects, giving the ground, the blocks and the star box colliders that match their drawn shapes.
 * The caller gets back the root, the draw area converted to world units, and the ink and glyph
 * that strokes drawn there should take.
 */
#include "app/sample/SampleLevel.h"

#include <algorithm>
#include <vector>

#include "theme/ClassLook.h"
#include "theme/ThemeColors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace inkleap {

namespace {

constexpr const char* LEVEL_LAYER = "Level";

// The layout, world units from the level's origin.
constexpr float GROUND_HALF_WIDTH = 3.6f;
// The slope drops 1.0 over a run of 2.0. Its top and bottom also set the heights of the flat
// ground on either side, at -1.2 on the left and -2.2 on the right.
constexpr Vec2 SLOPE_TOP{-1.5f, -1.2f};
constexpr Vec2 SLOPE_BOTTOM{0.5f, -2.2f};
// The centre and size go together: -1.45 less half of 1.5 is -2.2, so the pillar stands exactly on
// the lower ground. Moving SLOPE_BOTTOM means moving this too.
constexpr Vec2 PILLAR_CENTRE{2.3f, -1.45f};
constexpr Vec2 PILLAR_SIZE{0.6f, 1.5f};
constexpr Vec2 PLANK_CENTRE{-1.05f, -0.05f};
constexpr Vec2 PLANK_SIZE{1.3f, 0.26f};
constexpr float PLANK_DEGREES = -12.0f;
// The pillar's top is at -0.7 and the star's lower edge at -0.36 - 0.28 = -0.64, which leaves it
// just above the pillar.
constexpr Vec2 STAR_CENTRE{2.3f, -0.36f};
constexpr float STAR_SIZE = 0.56f;
// Half the box is 0.28, so its underside starts at -2.2, resting on the lower ground instead of
// dropping onto it.
constexpr Vec2 STAR_BOX_CENTRE{1.25f, -1.92f};
constexpr float STAR_BOX_SIZE = 0.56f;
constexpr Rect DRAW_AREA{-2.4f, 0.4f, 4.8f, 2.6f};

// Draw areas: border width, and the faint tiled glyph (size, spacing, alpha).
constexpr float AREA_BORDER = 0.04f;
constexpr float AREA_FILL_ALPHA = 0.06f;
constexpr float AREA_GLYPH_SIZE = 0.25f;
constexpr float AREA_GLYPH_SPACING = 0.9f;
constexpr float AREA_GLYPH_ALPHA = 0.18f;
// Glyphs on blocks (fraction of the shorter side, clamped) and on star boxes (fraction of the width).
constexpr float BLOCK_GLYPH_FRACTION = 0.45f;
constexpr float BLOCK_GLYPH_MIN = 0.2f;
constexpr float BLOCK_GLYPH_MAX = 0.6f;
constexpr float GOAL_GLYPH_FRACTION = 0.4f;

GameObject& Child(GameObject& parent, std::string name, Vec2 position, float degrees = 0.0f) {
  GameObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
  object.GetTransform().SetLocal(position, degrees, {1, 1});
  return object;
}

// Here `bottom` is local to the root, not a world height; BuildSampleLevel subtracts the origin's
// y before passing it.
void BuildGround(GameObject& root, Color color, float bottom) {
  GameObject& ground = Child(root, "Ground", {0, 0});
  // Runs counter-clockwise from the bottom left corner, along the floor, up the right side, then
  // back over the low ground, the slope and the high ground. The mesh and the collider share this
  // list, so an edit here changes both.
  const std::vector<Vec2> outline{{-GROUND_HALF_WIDTH, bottom}, {GROUND_HALF_WIDTH, bottom},
                                  {GROUND_HALF_WIDTH, SLOPE_BOTTOM.y}, SLOPE_BOTTOM,
                                  SLOPE_TOP, {-GROUND_HALF_WIDTH, SLOPE_TOP.y}};
  MeshRenderer& mesh = ground.AddComponent<MeshRenderer>();
  mesh.SetOutline(outline);
  mesh.material.color = color;
  mesh.drawOutline = true;
  mesh.outlineColor = ShadeOf(color);
  mesh.outlineWidth = 2 * RIM_WIDTH;
  mesh.SetSortingLayerName(LEVEL_LAYER);
  ground.AddComponent<PolygonCollider2D>(outline);
}

void BuildBlock(GameObject& root, std::string name, Vec2 centre, Vec2 size, float degrees, Color color,
                const std::string& glyph) {
  GameObject& block = Child(root, std::move(name), centre, degrees);
  AddRimmedBox(block, size, color, LEVEL_LAYER, 0);
  // The pillar's shorter side gives 0.45 * 0.6 = 0.27, used as it is. The plank gives 0.45 * 0.26
  // = 0.117, which is raised to 0.2 and still fits inside its 0.26.
  const float glyphSize = std::clamp(BLOCK_GLYPH_FRACTION * std::min(size.x, size.y), BLOCK_GLYPH_MIN, BLOCK_GLYPH_MAX);
  AddGlyph(block, glyph, GlyphTint(color), glyphSize, {0, 0}, LEVEL_LAYER, 2);
  block.AddComponent<BoxCollider2D>(size);
}

void BuildDrawArea(GameObject& root, const PaletteEntry& area) {
  // The object sits at the area's lower left corner, so the corners and glyph positions below
  // count from {0, 0}.
  GameObject& object = Child(root, "DrawArea", DRAW_AREA.Min());
  const Vec2 size = DRAW_AREA.Size();
  const std::vector<Vec2> corners{{0, 0}, {size.x, 0}, size, {0, size.y}};
  MeshRenderer& fill = object.AddComponent<MeshRenderer>();
  fill.SetOutline(corners);
  fill.material.color = area.color.WithAlpha(AREA_FILL_ALPHA);
  fill.SetSortingLayerName("Background");
  LineRenderer& border = object.AddComponent<LineRenderer>();
  border.useWorldSpace = false;
  border.loop = true;
  border.SetWidth(AREA_BORDER);
  border.SetColor(area.color);
  border.SetPositions(corners);
  border.SetSortingLayerName("Background");
  border.sortingOrder = 2;
  // Rounding down keeps whole glyph cells only: 4.8 / 0.9 gives 5 columns and 2.6 / 0.9 gives 2
  // rows.
  const int columns = static_cast<int>(size.x / AREA_GLYPH_SPACING);
  const int rows = static_cast<int>(size.y / AREA_GLYPH_SPACING);
  // Centres the grid by halving what the gaps between glyphs leave over: (4.8 - 4 * 0.9) / 2 = 0.6
  // at the sides and (2.6 - 0.9) / 2 = 0.85 above and below.
  const Vec2 margin{(size.x - (columns - 1) * AREA_GLYPH_SPACING) * 0.5f,
                    (size.y - (rows - 1) * AREA_GLYPH_SPACING) * 0.5f};
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 at = margin + Vec2{column * AREA_GLYPH_SPACING, row * AREA_GLYPH_SPACING};
      AddGlyph(object, area.glyph, area.color.WithAlpha(AREA_GLYPH_ALPHA), AREA_GLYPH_SIZE, at, "Background", 1);
    }
  }
}

void BuildGoals(GameObject& root, const ThemeColors& theme, const PaletteEntry& boxClass) {
  GameObject& star = Child(root, "Star", STAR_CENTRE);
  SpriteRenderer& starSprite = star.AddComponent<SpriteRenderer>();
  starSprite.sprite = Sprite::MakeIcon("star", STAR_SIZE);
  starSprite.color = theme.Ui("medalGold");
  starSprite.SetSortingLayerName(LEVEL_LAYER);
  starSprite.sortingOrder = 3;

  // Level objects are drawn from their shapes: the box, rimmed, with its class glyph.
  GameObject& box = Child(root, "StarBox", STAR_BOX_CENTRE);
  AddRimmedBox(box, {STAR_BOX_SIZE, STAR_BOX_SIZE}, boxClass.color, LEVEL_LAYER, 3);
  AddGlyph(box, boxClass.glyph, GlyphTint(boxClass.color), GOAL_GLYPH_FRACTION * STAR_BOX_SIZE, {0, 0}, LEVEL_LAYER, 4);
  // The dynamic body is what lets strokes push the box; the ground and the blocks get colliders
  // without a body, and the star gets neither.
  box.AddComponent<Rigidbody2D>(BodyType::Dynamic);
  box.AddComponent<BoxCollider2D>(Vec2{STAR_BOX_SIZE, STAR_BOX_SIZE});
}

}  // namespace

SampleLevel BuildSampleLevel(Scene& scene, const ThemeColors& theme, Vec2 origin, float groundBottom) {
  GameObject& root = scene.CreateObject("SampleLevel");
  root.GetTransform().SetLocalPosition(origin);
  const PaletteEntry& area = theme.Material("Blue");
  BuildDrawArea(root, area);
  BuildGround(root, theme.Material("Slate").color, groundBottom - origin.y);
  const PaletteEntry& pillar = theme.Material("Green");
  BuildBlock(root, "Pillar", PILLAR_CENTRE, PILLAR_SIZE, 0.0f, pillar.color, pillar.glyph);
  const PaletteEntry& plank = theme.Material("Orange");
  BuildBlock(root, "Plank", PLANK_CENTRE, PLANK_SIZE, PLANK_DEGREES, plank.color, plank.glyph);
  BuildGoals(root, theme, theme.Material("Purple"));

  SampleLevel level;
  level.root = &root;
  // The pen works in world units, so the local rect is shifted by the origin. A shift is enough
  // only while the root is neither turned nor scaled.
  level.drawArea = {origin.x + DRAW_AREA.x, origin.y + DRAW_AREA.y, DRAW_AREA.width, DRAW_AREA.height};
  level.ink = area.color;
  level.glyph = area.glyph;
  return level;
}

}  // namespace inkleap
