#pragma once
// The game's own scenario commands, added to the headless driver from the game side:
//   draw-hint    draws the current level's hint lines as strokes, one after another
//   dump level   one JSON line {"mode","level","ink","maxInk","won","medals","strokes"}, null in the menu
//   restart      the game quits and starts again over the same progress store, clock and network
//                (the scene is built anew, as at a launch)

#include <functional>

#include "platform/core/Result.h"

namespace inkleap {

class ScriptDriver;

// Builds the game's scene again (what a launch builds).
using SceneBuilder = std::function<Result<void>()>;

// Registers draw-hint, dump level and restart with `driver`; `build` makes the scene of a restart.
void RegisterGameCommands(ScriptDriver& driver, SceneBuilder build);

}  // namespace inkleap
