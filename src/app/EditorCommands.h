#pragma once
// The level editor's scenario commands (docs/scenario-language.md lists them):
//   editor ACTION [ARGS...]   one editor action: open, place, select, move, set, undo, test, save ...
//   dump editor               one JSON line of the editor's state

namespace inkleap {

class ScriptDriver;

// Registers `editor` and `dump editor` with `driver`.
void RegisterEditorCommands(ScriptDriver& driver);

}  // namespace inkleap
