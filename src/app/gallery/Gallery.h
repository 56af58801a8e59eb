#pragma once
// The developer gallery (`inkleap --gallery`): one portrait screen, scrolled by dragging, showing
// every icon of assets/icons, the palette as strokes with their glyphs and names, the text styles,
// the buttons and toggles, a sample of each particle effect style and the sample set piece with a
// stroke falling. Headless, it writes its pages as screenshots.

#include <filesystem>

#include "platform/core/Math.h"
#include "platform/core/Result.h"

namespace inkleap {

class Engine;
class Scene;

// Pixels of the headless gallery's pictures: the 540 x 960 layout at twice its size, so small
// labels and glyphs can be checked by eye.
inline constexpr Vec2 GALLERY_SHOT_PIXELS{1080, 1920};

// Builds the gallery into `scene` (which holds only its systems and services); fails when the
// theme files or the icon directory cannot be read.
Result<void> BuildGallery(Scene& scene);

// Runs the gallery until its effects are alive and writes one screenshot per screenful, from the
// top: gallery.png, gallery-2.png ... (into the screenshots directory when there is one).
Result<void> ShootGallery(Engine& engine);

}  // namespace inkleap
