#pragma once
// The editor's screen on its own canvas, in the game's look: the tool bar along the top, the
// palette of object kinds along the bottom with the status line above it, the properties panel on
// the right, the loader's objection beside its object, the test-play bar, and the dialogs (open,
// save as, unsaved changes, the grader's figures). Buttons are named after what they do
// ("Save", "Undo", "Place Star" ...), so scripts and players find them alike.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "play/GameUIKit.h"

namespace inkleap {

class Button;
class Canvas;
class GameObject;
class LevelEditor;
class LevelThumbnail;
class Text;
class TextField;

// Heights and widths of the screen's parts, reference units.
inline constexpr float TOOLBAR_HEIGHT = 62.0f;
inline constexpr float PALETTE_HEIGHT = 124.0f;
inline constexpr float STATUS_HEIGHT = 30.0f;
inline constexpr float PANEL_WIDTH = 252.0f;

// The look of a button that shows a label: face and lip colours, label, its colour and size.
ButtonLook LabelLook(Color face, Color lip, std::string label, Color content, float labelSize, float corner = HUD_CORNER);

class EditorScreen : public Component {
 public:
  LevelEditor* editor = nullptr;

  // Builds the screen on `canvas` for `editor`.
  static EditorScreen& Create(Canvas& canvas, LevelEditor& editor);

  // Shows the editing screen, the test-play bar, or nothing.
  void ShowEditing();
  void ShowTesting();
  void HideAll();
  // Follows the editor: texts, buttons' states, the properties panel, the fault's bubble.
  void Refresh();
  // The properties panel shows the level's settings instead of the selection.
  void ShowLevelSettings();
  // The rect of the screen (pixels, origin top-left) the level is shown in.
  Rect ViewPixels() const;
  // Whether a screen point is on the editor's own panels, bars or dialogs.
  bool IsOverUi(Vec2 pixels) const;

  // Dialogs: only one shows at a time.
  void ShowOpenDialog();
  void ShowSaveAsDialog();
  void ShowCloseDialog();
  void ShowMessage(const std::string& title, const std::string& body);
  void CloseDialog();
  bool DialogOpen() const;
  // Test-play: the bar's result line after a win.
  void ShowTestResult();

 protected:
  void Update() override;

 private:
  void BuildToolbar(GameObject& root);
  void BuildPalette(GameObject& root);
  void BuildStatus(GameObject& root);
  void BuildPanel(GameObject& root);
  void BuildTestBar(GameObject& root);
  void RebuildPanelRows();
  void PlaceFaultBubble();
  GameObject& NewDialog(const std::string& name, Vec2 size);
  void FillOpenDialog(GameObject& card);
  Button& ToolButton(GameObject& parent, const std::string& name, const std::string& icon, const std::string& label,
                     float x, float width);

  HudPalette palette_;
  Handle<GameObject> root_, toolbar_, palettePanel_, status_, panel_, panelRows_, testBar_, dialog_, bubble_;
  Handle<Text> statusText_, testText_, testResultText_, panelTitle_, bubbleText_;
  std::vector<Handle<Button>> needsSelection_;
  Handle<Button> undo_, redo_, paste_, save_, grade_, keepHint_, inkFromHint_;
  std::vector<std::pair<Handle<Button>, int>> paletteTiles_;
  // What the panel rows were built for, so they are rebuilt only when it changes.
  std::string panelKey_;
  bool levelSettings_ = false;
  int openPage_ = 0;
};

}  // namespace inkleap
