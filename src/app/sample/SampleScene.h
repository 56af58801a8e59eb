#pragma once
// The scene `inkleap` shows until the game's own scene lands: a level-like set piece on the first
// chapter's background, a demo pen to draw falling strokes with, a title, a stroke counter and a
// "Clear" button; the "theme" music plays.

#include <string>

#include "platform/core/Result.h"

namespace inkleap {

class Scene;

// Builds the sample scene into `scene` (which holds only its systems and services); fails when the
// theme files cannot be read.
Result<void> BuildSampleScene(Scene& scene);

// Text of the stroke counter for `count` strokes ("1 stroke", "3 strokes").
std::string StrokeCountText(int count);

}  // namespace inkleap
