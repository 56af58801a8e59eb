#pragma once
// The drawing code's calls into the rest of the game, each safe when the scene lacks the other
// side (a reduced test scene has no level-play controller, HUD or app root): the input gate, the
// ink report and the colour and glyph of a colour class.

#include <string>

#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap::drawing {

// Stroke and area colour when the scene has no app root to ask.
inline constexpr Color DEFAULT_INK = Color::FromRgb(0x3D7BF2);

// The HUD lets the finger draw (true without a controller or HUD).
bool InputAllowed();
// Tells the level-play controller how much ink is left.
void ReportInk(float currentInk);
// The colour of strokes and areas of class `type`: for None the theme colour of the level being
// played, otherwise the theme colour of chapter type - 1 in normal mode.
Color AreaColor(BlockType type);
// The class glyph (icon name) shown with that colour; empty when the scene cannot say.
std::string AreaGlyph(BlockType type);
// A stroke was started at `screenPixels` outside every draw area: the HUD says where to draw.
void CueOutsideArea(Vec2 screenPixels);

}  // namespace inkleap::drawing
