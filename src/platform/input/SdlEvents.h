#pragma once
// The desktop event pump: SDL's events as InputEvents. Needs SDL's video subsystem, which the
// window backend starts.

#include <vector>

#include "platform/input/InputEvent.h"

namespace inkleap {

// Appends every pending window and input event, translated, to `out`. The pointer is the left mouse
// button or the first finger down (SDL's mouse events synthesized from touches are skipped, so a
// touch counts once); positions are in drawable pixels, matching the render target on high-DPI
// screens. Minimising or losing focus reads as FocusLost.
void PollSdlEvents(std::vector<InputEvent>& out);

}  // namespace inkleap
