#pragma once
// Frames drawn into a software canvas by redrawing only what changed since the last one: the draw
// list is compared with the last frame's, an unchanged frame draws nothing, and a changed one
// redraws the damaged boxes alone. Resizes, exposes and lost pictures ask for a full redraw.

#include "platform/render/FrameDiff_internal.h"
#include "platform/render/SoftwareCanvas_internal.h"

namespace inkleap {

class IncrementalCanvas {
 public:
  // Draws into `canvas` (not owned; it keeps the textures).
  explicit IncrementalCanvas(SoftwareCanvas& canvas) : canvas_(canvas) {}

  // Draws the frame of `list` and returns what it redrew (empty: nothing changed). Takes the
  // list's contents for the next comparison, handing back the last frame's in their place.
  const Damage& Draw(DrawList& list, Color clear);
  // The next frame is drawn in full.
  void RedrawAll() { redrawAll_ = true; }
  // Draws the last frame again in full (for checking that the regions came out right).
  void DrawLastInFull();

 private:
  SoftwareCanvas& canvas_;
  DrawList last_;
  Color lastClear_{};
  bool redrawAll_ = true;
  FrameDiff diff_;
  Damage damage_;
};

}  // namespace inkleap
