/*
 * Picks a full, partial or skipped redraw for each frame and keeps its list for the next
 * comparison.
 */
#include "platform/render/IncrementalCanvas_internal.h"

#include <utility>

namespace inkleap {

const Damage& IncrementalCanvas::Draw(DrawList& list, Color clear) {
  const PixelBox target{0, 0, canvas_.Width(), canvas_.Height()};
  // A new clear colour also alters pixels no item covers, which the comparison of items cannot
  // see.
  if (redrawAll_ || clear != lastClear_) {
    damage_.full = true;
    damage_.boxes.clear();
  } else {
    diff_.Compare(last_, list, canvas_.Changes(), target, damage_);
  }
  if (damage_.full) {
    canvas_.Draw(list, clear);
  } else if (!damage_.boxes.empty()) {
    canvas_.DrawRegions(list, clear, damage_.boxes);
  }
  // Only after Compare has read the changes.
  canvas_.Changes().Forget();
  std::swap(last_, list);
  lastClear_ = clear;
  redrawAll_ = false;
  return damage_;
}

void IncrementalCanvas::DrawLastInFull() { canvas_.Draw(last_, lastClear_); }

}  // namespace inkleap
