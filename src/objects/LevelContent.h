#pragma once
// Builds the working copy of a level from its pristine content: one object per holder, named as
// the level map expects ("Slice-able Objects", "Static", "StarHolder", "Hint", "Goal", "StarBox",
// in that child order, so the level map's fallback indices find them too), with the blocks,
// scenery, goal objects and hint lines of the level file in file order, then the draw areas and
// the loose objects (dead zones, coins).

#include <string>

#include "play/format/LevelFile.h"

namespace inkleap {

class GameObject;

// Creates the content of `file` as a new active child `name` of `levelObject` and returns it.
GameObject& BuildLevelContent(GameObject& levelObject, const LevelFile& file, std::string name);

}  // namespace inkleap
