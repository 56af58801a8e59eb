#pragma once
// A picture that shows off the tessellator (strokes with sharp bends, tiny segments, gradients,
// fills, icons) for checking anti-aliasing by eye and for the PNG test.

#include "platform/render/IconLibrary.h"
#include "platform/render/Tessellator.h"

namespace inkleap::testing {

// Draws the picture for a 540 x 960 target; icons come from `icons` when given.
void DrawTestPicture(Tessellator& tess, IconLibrary* icons);

}  // namespace inkleap::testing
