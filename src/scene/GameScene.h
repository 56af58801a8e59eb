#pragma once
// Builds the one game scene: physics layers, the camera rig, the managers, the drawing manager,
// the level-play controller with its levels, the HUD and panels on the canvas, the main menu, and
// last the app root, whose creation runs start-up (it opens the menu, or a level asked for).

#include <filesystem>
#include <optional>

#include "platform/core/Result.h"
#include "progress/GameTypes.h"

namespace inkleap {

class Scene;

// What a scene build may differ in: where the level files are, and the level to start in.
struct GameSceneOptions {
  // Folder holding normal/, hardest/ and challenge/ level files.
  std::filesystem::path levelsFolder;
  // Folder holding the theme files.
  std::filesystem::path themeFolder;
  // The level start-up enters (its `next` is ignored); none: the selected level of normal mode.
  std::optional<LevelData> startLevel;
  // Folder holding the menu's texts (chapters.json).
  std::filesystem::path menuFolder;
  // Authoring aids (the hint recorder) are in the scene.
  bool dev = false;
  // The main menu is built (tools that only play levels leave it out: a start then needs a level).
  bool mainMenu = true;
  // Start-up waits for StartGameScene (the loading screen lets it go when its time is up).
  bool holdStartUp = false;

  GameSceneOptions();
};

// The level files shipped with the game (assets/levels).
std::filesystem::path DefaultLevelsFolder();

// Builds the game into `scene` (which holds only its systems and services). Fails, building
// nothing playable, when the theme or the level folder cannot be read or the start level has no file.
Result<void> BuildGameScene(Scene& scene, const GameSceneOptions& options = {});

// Runs the start-up a scene built with `holdStartUp` was waiting for.
void StartGameScene(Scene& scene);

}  // namespace inkleap
