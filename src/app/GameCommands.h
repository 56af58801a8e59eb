#pragma once
// The game's own scenario commands, added to the headless driver from the game side:
//   draw-hint    draws the current level's hint lines as strokes, one after another
//   dump level   one JSON line {"mode","level","ink","maxInk","won","medals","strokes"}, null in the menu

namespace inkleap {

class ScriptDriver;

// Registers draw-hint and dump level with `driver`.
void RegisterGameCommands(ScriptDriver& driver);

}  // namespace inkleap
