#pragma once
// Builds the working copy of a level from its pristine content: one object per holder, named as
// the level map expects ("Slice-able Objects", "StarHolder", "Hint", "Goal", "StarBox", "Static"),
// with the draw areas, goal objects, blocks, scenery and hint lines of the level file.

#include <string>

#include "play/format/LevelFile.h"

namespace inkleap {

class GameObject;

// Creates the content of `file` as a new active child `name` of `levelObject` and returns it.
GameObject& BuildLevelContent(GameObject& levelObject, const LevelFile& file, std::string name);

}  // namespace inkleap
