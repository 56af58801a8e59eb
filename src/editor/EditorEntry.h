#pragma once
// The settings panel's "Editor" row: the level editor opened from the running game, over its
// menu, on a new level with the player's own levels offered first; closing it brings the menu
// back.

#include "editor/LevelEditor.h"

namespace inkleap {

class Scene;

// Adds the row to the scene's settings panel (nothing when the scene has none). The editor is
// built the first time the row is pressed.
void AddEditorEntry(Scene& scene, EditorSettings settings);

}  // namespace inkleap
