// The sample set piece with a stroke dropped into it again and again.

#include <cmath>
#include <vector>

#include "app/gallery/GalleryCamera.h"
#include "app/gallery/Gallery_internal.h"
#include "app/sample/DemoPen.h"
#include "app/sample/SampleLevel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace inkleap {

namespace {

// Where the set piece's origin sits below the section title, and how far its ground reaches
// below the origin (reference units).
constexpr float LEVEL_ORIGIN_BELOW = 330.0f;
constexpr float GROUND_BELOW = 300.0f;
// When the first stroke drops and how often it drops again (seconds).
constexpr float FIRST_DROP = 0.5f;
constexpr float DROP_EVERY = 3.0f;

// A wave across the upper part of the draw area, world units.
std::vector<Vec2> WaveIn(Rect area) {
  std::vector<Vec2> points;
  const float left = area.x + 0.5f, right = area.x + area.width - 1.2f;
  const float middle = area.y + area.height * 0.62f;
  for (float x = left; x <= right; x += 0.05f) {
    points.push_back({x, middle + 0.25f * std::sin((x - left) * 2.6f)});
  }
  return points;
}

}  // namespace

float BuildPlaySection(GalleryCanvas& gallery, float top) {
  const float y = AddSectionTitle(gallery, "Play: the sample set piece", top);
  const Vec2 origin = GalleryCamera::ToWorld(Vec2{GalleryCamera::COLUMN_WIDTH * 0.5f, y + LEVEL_ORIGIN_BELOW});
  const SampleLevel level =
      BuildSampleLevel(gallery.scene, gallery.theme, origin, origin.y - GalleryCamera::ToWorld(GROUND_BELOW));
  DemoPen& pen = gallery.scene.CreateObject("DemoPen").AddComponent<DemoPen>();
  pen.SetDrawArea(level.drawArea);
  pen.SetInk(level.ink, level.glyph);
  const std::vector<Vec2> wave = WaveIn(level.drawArea);
  pen.InvokeRepeating("DropStroke", FIRST_DROP, DROP_EVERY, [&pen, wave] {
    pen.Clear();
    pen.AddStroke(wave);
  });
  return y + LEVEL_ORIGIN_BELOW + GROUND_BELOW;
}

}  // namespace inkleap
