#pragma once
// A small level-like set piece for the sample scene and the gallery: a ground with a slope, two
// static blocks, a star on a pillar, a star box that strokes can push, and a draw area outline.
// Every piece is drawn from the shape it collides with.

#include <string>

#include "platform/core/Math.h"

namespace inkleap {

class GameObject;
class Scene;
struct ThemeColors;

struct SampleLevel {
  GameObject* root = nullptr;
  // The draw area, world units.
  Rect drawArea;
  // Ink colour and class glyph of strokes drawn in the area (the area's class).
  Color ink;
  std::string glyph;
};

// Builds the set piece around `origin` (world units); the ground reaches down to `groundBottom`
// (world y), so it fills the screen below the level.
SampleLevel BuildSampleLevel(Scene& scene, const ThemeColors& theme, Vec2 origin, float groundBottom);

}  // namespace inkleap
