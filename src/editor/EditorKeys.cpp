// The editor's keyboard: shortcuts while editing (docs/editor.md lists them) and Space in a test.

#include <cmath>

#include "editor/EditorScreen.h"
#include "editor/LevelEditor.h"
#include "editor/ObjectGeometry.h"
#include "editor/TextField.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"

namespace inkleap {

namespace {

// An arrow key's nudge, units (Shift: a hundredth).
constexpr float NUDGE = GRID_STEP;
constexpr float FINE_NUDGE = 0.01f;
// R turns the selection by this much (Shift+R back).
constexpr float TURN_STEP = 15.0f;

}  // namespace

// Handles one frame's key presses by mode. In a test Space alone is read, and it ends the test.
// Otherwise a focused text field keeps the whole keyboard; without one, Ctrl shortcuts are tried
// first and plain keys after them.
void LevelEditor::HandleKeys() {
  const InputState* input = GetScene().Services().Find<InputState>();
  if (!input) return;
  if (mode_ == Mode::Testing) {
    if (input->KeyPressed(keys::SPACE)) EndTest();
    return;
  }
  // Typing goes into the field that has the keyboard.
  if (TextField::Focused()) return;
  const bool dialog = screen_ && screen_->DialogOpen();
  for (const InputState::KeyPress& press : input->KeysPressed()) {
    const bool ctrl = (press.mods & MOD_CTRL) != 0, shift = (press.mods & MOD_SHIFT) != 0;
    if (ctrl) {
      switch (press.key) {
        case 'z': shift ? (void)Redo() : (void)Undo(); break;
        case 'y': (void)Redo(); break;
        case 's':
          // Shift+S asks for a name, and so does a plain save of a level that has no file to write
          // to.
          if (shift || document_->File().empty()) {
            if (screen_) screen_->ShowSaveAsDialog();
          } else {
            (void)Save();
          }
          break;
        case 'o': ShowOpenDialog(); break;
        case 'n': (void)Open("new"); break;
        case 'c': Copy(); break;
        case 'v': Paste(); break;
        case 'x':
          // Copy has to come first, since Delete clears the selection it reads.
          Copy();
          Delete();
          break;
        case 'd': Duplicate(); break;
        case 'a': Select(AllObjects(document_->Level())); break;
        default: break;
      }
      continue;
    }
    // Ctrl shortcuts still work over an open dialog, but plain keys stop here, so Delete or an
    // arrow can't change the level behind it.
    if (dialog) continue;
    switch (press.key) {
      case keys::SPACE: (void)StartTest(); break;
      case keys::DELETE:
      case keys::BACKSPACE: Delete(); break;
      case keys::ENTER:
        if (tool_ == EditorTool::DrawGround) (void)FinishGround();
        break;
      case keys::LEFT: MoveSelection({shift ? -FINE_NUDGE : -NUDGE, 0}); break;
      case keys::RIGHT: MoveSelection({shift ? FINE_NUDGE : NUDGE, 0}); break;
      case keys::UP: MoveSelection({0, shift ? FINE_NUDGE : NUDGE}); break;
      case keys::DOWN: MoveSelection({0, shift ? -FINE_NUDGE : -NUDGE}); break;
      case 'r':
        // RotateSelection sets one angle for the whole selection, so turning by a step is offered
        // for a single object, whose present angle can be read.
        if (selection_.size() == 1) {
          if (const std::optional<float> now = RotationOf(document_->Level(), selection_.front())) {
            float next = *now + (shift ? -TURN_STEP : TURN_STEP);
            // Keeps the angle above -180 and up to 180: 170 + 15 = 185 becomes -175, and -170 - 15
            // = -185 becomes 175.
            if (next > 180.0f) next -= 360.0f;
            if (next <= -180.0f) next += 360.0f;
            RotateSelection(next);
          }
        }
        break;
      case 'l': ShowLevelSettings(); break;
      default: break;
    }
  }
}

}  // namespace inkleap
