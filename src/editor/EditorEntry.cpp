/*
 * Adds a settings row whose callback closes the panel, then finds or creates the editor and opens
 * a new level in it. The open dialog follows only if that succeeded, and an editor that is already
 * open is left alone.
 */
#include "editor/EditorEntry.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "ui/Settings.h"

namespace inkleap {

void AddEditorEntry(Scene& scene, EditorSettings settings) {
  Settings* panel = scene.FindComponent<Settings>(true);
  if (!panel) return;
  // Opened from the game, closing the editor goes back to the game.
  settings.quitOnClose = false;
  // The callback outlives this function, so it holds a handle and copes with a panel that has
  // since gone.
  const Handle<Settings> shown(panel);
  Scene* game = &scene;
  panel->AddEntry("Editor", "EDITOR", "edit_level", [shown, game, settings] {
    if (Settings* s = shown.Get()) s->Close();
    LevelEditor* editor = LevelEditor::Instance ? LevelEditor::Instance : &LevelEditor::Create(*game, settings);
    if (editor->IsOpen()) return;
    if (editor->Open("new")) editor->ShowOpenDialog();
  });
}

}  // namespace inkleap
