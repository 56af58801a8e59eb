#pragma once
// Edits that add or remove whole objects while keeping the level's references right: a door
// button's doors and a rope's body below are indexes into other holders, and hint lines are
// numbered in file order, so removing, copying and pasting must renumber what points at them.

#include <vector>

#include "editor/ObjectRef.h"
#include "platform/core/Math.h"
#include "play/format/LevelFile.h"

namespace inkleap {

// Removes the objects `refs`; buttons lose the doors removed, ropes the body below removed, and
// references past a removed entry move down. Hint lines are numbered again.
void RemoveObjects(LevelFile& level, std::vector<ObjectRef> refs);

// Copied objects, ready to paste into the same or another level.
struct Clipboard {
  LevelContent content;              // the copies, holder by holder
  std::vector<ObjectRef> originals;  // where each came from, in the order they were copied
  bool Empty() const { return originals.empty(); }
};

// Copies the objects `refs` of `level`.
Clipboard CopyObjects(const LevelFile& level, const std::vector<ObjectRef>& refs);
// Adds the clipboard's objects moved by `offset` at the ends of their holders and returns them.
// A pasted button works the pasted copy of a door that was copied with it, else the same door;
// a pasted rope holds the pasted copy of its body, else the same body. A second collector is not
// pasted.
std::vector<ObjectRef> PasteObjects(LevelFile& level, const Clipboard& clipboard, Vec2 offset);

// Numbers the hint lines 1, 2, ... in file order.
void RenumberHints(LevelFile& level);

}  // namespace inkleap
