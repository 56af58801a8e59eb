// The palette: each class colour as a short stroke on its chapter's pale background, with the
// class glyph stamped on it and its number and name. Drawn in the world, as strokes are.

#include <cmath>
#include <string>
#include <vector>

#include "app/gallery/GalleryCamera.h"
#include "app/gallery/Gallery_internal.h"
#include "theme/ClassLook.h"
#include "app/sample/InkStroke.h"
#include "theme/ThemeColors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"

namespace inkleap {

namespace {

constexpr int COLUMNS = 2;
constexpr float CELL_HEIGHT = 42.0f;
constexpr float TILE_INSET = 3.0f;
constexpr float TILE_CORNER = 0.1f;
// The swatch stroke: where it starts and ends in the cell (units), and how much it bows (world units).
constexpr float STROKE_FROM = 18.0f;
constexpr float STROKE_TO = 112.0f;
constexpr float STROKE_BOW = 0.05f;
constexpr float NAME_AT = 128.0f;
constexpr float NAME_SIZE = 0.16f;
// Names on a dark background (halloween's) are drawn light.
constexpr float DARK_BACKGROUND_LUMINANCE = 0.2f;

void AddSwatch(GalleryCanvas& gallery, GameObject& root, size_t index, Vec2 topLeft, float cellWidth) {
  const PaletteEntry& entry = gallery.theme.materials[index];
  Scene& scene = gallery.scene;
  const float middle = topLeft.y + CELL_HEIGHT * 0.5f;

  GameObject& tile = scene.CreateObject("Swatch " + entry.name, &root);
  tile.GetTransform().SetLocalPosition(GalleryCamera::ToWorld(Vec2{topLeft.x + cellWidth * 0.5f, middle}));
  SpriteRenderer& background = tile.AddComponent<SpriteRenderer>();
  background.sprite = Sprite::MakeRoundedRect(
      {GalleryCamera::ToWorld(cellWidth - 2 * TILE_INSET), GalleryCamera::ToWorld(CELL_HEIGHT - 2 * TILE_INSET)},
      TILE_CORNER);
  background.color = gallery.theme.backgrounds[index];
  background.SetSortingLayerName("Background");

  GameObject& strokeObject = scene.CreateObject("Stroke " + entry.name, &root);
  InkStroke& stroke = strokeObject.AddComponent<InkStroke>();
  stroke.SetLook(entry.color, entry.glyph);
  const Vec2 from = GalleryCamera::ToWorld(Vec2{topLeft.x + STROKE_FROM, middle});
  const Vec2 to = GalleryCamera::ToWorld(Vec2{topLeft.x + STROKE_TO, middle});
  const int steps = static_cast<int>(std::round(Distance(from, to) / 0.1f));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    stroke.AddPoint(Lerp(from, to, t) + Vec2{0, STROKE_BOW * std::sin(t * 2.0f * PI)});
  }

  GameObject& nameObject = scene.CreateObject("Name " + entry.name, &root);
  nameObject.GetTransform().SetLocalPosition(GalleryCamera::ToWorld(Vec2{topLeft.x + NAME_AT, middle}));
  TextMesh& name = nameObject.AddComponent<TextMesh>();
  name.text = std::to_string(index + 1) + " " + entry.name;
  name.fontSize = NAME_SIZE;
  name.anchor = TextAnchor::MiddleLeft;
  name.alignment = HorizontalAlign::Left;
  const bool dark = RelativeLuminance(gallery.theme.backgrounds[index]) < DARK_BACKGROUND_LUMINANCE;
  name.color = gallery.theme.Ui(dark ? "textLight" : "textDark");
  name.SetSortingLayerName("Level");
}

}  // namespace

float BuildPaletteSection(GalleryCanvas& gallery, float top) {
  const size_t count = gallery.theme.materials.size();
  const float y = AddSectionTitle(gallery, "Palette: " + std::to_string(count) + " class colours", top);
  GameObject& root = gallery.scene.CreateObject("Palette");
  const float cellWidth = (GalleryCamera::COLUMN_WIDTH - 2 * GALLERY_MARGIN) / COLUMNS;
  // Filled down the columns, so the chapters read in order from the top of each column.
  const size_t rows = (count + COLUMNS - 1) / COLUMNS;
  for (size_t i = 0; i < count; ++i) {
    const size_t column = i / rows, row = i % rows;
    AddSwatch(gallery, root, i, {GALLERY_MARGIN + column * cellWidth, y + row * CELL_HEIGHT}, cellWidth);
  }
  return y + static_cast<float>(rows) * CELL_HEIGHT;
}

}  // namespace inkleap
