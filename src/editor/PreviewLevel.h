#pragma once
// What of a level the game can build while it is being edited: everything the loader accepts.
// A level being built is rarely whole (no idea named yet, a star nothing can collect, a button
// without its door); those faults are the level's, not its objects', and the picture shows the
// objects anyway. An object the loader refuses for its own values (a polygon that crosses
// itself, a size of 0) is left out of the picture, as the game could not build it; the editor
// still draws its outline and names the fault.

#include "play/format/LevelFile.h"

namespace inkleap {

// The objects of `level` the game can build, as a level that passes the loader's checks for its
// objects (its goal, budget and idea are made whole for the picture; its hint lines are left out).
LevelFile BuildablePart(const LevelFile& level);

}  // namespace inkleap
