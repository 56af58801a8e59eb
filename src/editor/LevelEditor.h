#pragma once
// The level editor, inside the game's scene: the level being edited shown as the game builds it
// (held still), with the author's tools over it — a palette of every object kind, selection with
// handles to move, turn and size, grid snapping and alignment guides, copy, paste, delete, a
// properties panel, undo and redo — the loader's checks after every change, test-play with the
// real drawing and physics (Space), hint lines kept from a winning test, and saving in the
// format's stable form. docs/editor.md describes every tool; the driver reaches every action
// through the `editor` commands (EditorActions.h).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/GradeRun.h"
#include "editor/LevelDocument.h"
#include "editor/ObjectEdits.h"
#include "editor/ObjectKinds.h"
#include "editor/ObjectRef.h"
#include "editor/Snapping.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "play/ITestPlayHost.h"
#include "progress/GameTypes.h"
#include "ui/IOnBack.h"

namespace inkleap {

class Canvas;
class EditorScreen;
class GameObject;
class Scene;

// Where the editor keeps and finds things.
struct EditorSettings {
  // The player's data directory (its "my levels" folder holds the player's levels).
  std::filesystem::path dataDir;
  // Where the grading run's scratch files go (the cache directory).
  std::filesystem::path scratchDir;
  // The simulator that grades a level (`inkleap-sim grade`); empty: no grading here.
  std::filesystem::path simulator;
  // Closing the editor ends the program (it was started as the editor, not from the game).
  bool quitOnClose = false;
};

// What the pointer is doing on the level.
enum class EditorTool { Select, Place, DrawGround };

class LevelEditor : public Component, public ITestPlayHost, public IOnBack {
 public:
  // The scene's editor; null before it exists and after it is destroyed.
  inline static LevelEditor* Instance = nullptr;

  enum class Mode { Closed, Editing, Testing };

  // The last test-play: how it ended and, when it was won, the strokes that won it (level points).
  struct TestResult {
    bool won = false;
    int medals = 0;
    float inkLeft = 0.0f;
    int maxInk = 0;
    std::vector<std::vector<Vec2>> strokes;
    // Ink the winning strokes cost.
    float InkUsed() const { return static_cast<float>(maxInk) - inkLeft; }
  };

  // Builds the hidden editor (its canvas and overlay) into the game scene.
  static LevelEditor& Create(Scene& scene, EditorSettings settings);

  // Opens `target` for editing: "" or "new" a blank level, a catalogue name ("normal/7") or the
  // path of a level file; an unreadable file leaves the editor as it was. Unsaved changes are
  // kept (and the level not opened) unless `discard`.
  Result<void> Open(std::string_view target, bool discard = false);
  // Leaves the editor: asks first while the level has unsaved changes, unless `discard`.
  void Close(bool discard = false);
  Mode GetMode() const { return mode_; }
  bool IsOpen() const { return mode_ != Mode::Closed; }

  LevelDocument& Document() { return *document_; }
  const LevelDocument& Document() const { return *document_; }
  const std::vector<ObjectRef>& Selection() const { return selection_; }
  EditorTool Tool() const { return tool_; }
  std::optional<PlaceKind> PendingKind() const { return pendingKind_; }
  const std::vector<Vec2>& GroundPoints() const { return groundPoints_; }
  const std::vector<Guide>& Guides() const { return guides_; }
  const std::optional<TestResult>& LastTest() const { return lastTest_; }
  // One line for the status bar: what just happened, or the check's verdict.
  const std::string& Status() const { return status_; }
  const EditorSettings& Settings() const { return settings_; }
  // The level a test-play of this document plays as: its own place in the catalogue, or a
  // normal level without tutorials for any other file.
  LevelData PlaysAs() const;

  // --- Actions: the buttons, the keys and the driver's `editor` commands call these. ---
  // Arms the palette: the next click on the level places `kind` there (Ground draws point by point).
  void ArmPlacement(PlaceKind kind);
  Result<ObjectRef> Place(PlaceKind kind, Vec2 at);
  // Ground drawn point by point: adds a corner; closing it (Finish) adds the piece.
  void AddGroundPoint(Vec2 at);
  Result<ObjectRef> FinishGround();
  void CancelTool();
  void Select(std::vector<ObjectRef> refs);
  void MoveSelection(Vec2 delta);
  void RotateSelection(float degrees);
  void ResizeSelection(Vec2 size);
  // Sets a field of the one selected object, or a setting of the level ("level KEY" when `level`).
  Result<void> SetField(std::string_view key, std::string_view value, bool level);
  void Copy();
  void Paste();
  void Delete();
  void Duplicate();
  bool Undo();
  bool Redo();
  Result<void> StartTest();
  void EndTest();
  // The winning test's strokes become the hint lines; its ink sets maxInk by the budget rule.
  Result<void> KeepHint();
  Result<void> InkFromHint();
  Result<void> Save();
  Result<void> SaveAs(std::string_view name);
  // Runs the grader on the level as it stands (when this build has one).
  Result<void> Grade();
  // Shows the open dialog (the player's levels), the level's settings, or closes what is open.
  void ShowOpenDialog();
  void ShowLevelSettings();
  void SetStatus(std::string text);

  // The view: level point under a screen pixel and back; the pan offset of tall levels.
  Vec2 ScreenToLevel(Vec2 pixels) const;
  Vec2 LevelToScreen(Vec2 level) const;
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  void Pan(Vec2 levelUnits) { pan_ += levelUnits; }

  // Something changed the document: the preview, the panel and the check's line follow.
  void DocumentChanged();
  // A JSON line for the driver's `dump editor`.
  std::string DumpJson() const;

  // Pointer gestures on the level (EditorPointer.cpp).
  void PointerDown(Vec2 pixels, uint8_t mods);
  void PointerMove(Vec2 pixels, uint8_t mods);
  void PointerUp(Vec2 pixels, uint8_t mods);

  // ITestPlayHost
  void OnTestWon(LevelMap& levelMap, int medals) override;
  void OnTestLeft() override;
  // IOnBack
  void OnBack() override;
  std::string_view ClassName() const override { return "LevelEditor"; }

  // The editor's screen (canvas, panels, dialogs).
  EditorScreen* Screen() const { return screen_; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void HandleKeys();
  void HandlePointer();
  void FitView();
  void ShowPreview();
  void HidePlay();
  void EnterEditing();
  void ReplaceDocument(std::unique_ptr<LevelDocument> document);
  std::vector<ObjectRef> ValidSelection() const;

  EditorSettings settings_;
  std::unique_ptr<LevelDocument> document_;
  Mode mode_ = Mode::Closed;
  EditorTool tool_ = EditorTool::Select;
  std::optional<PlaceKind> pendingKind_;
  std::vector<Vec2> groundPoints_;
  std::vector<ObjectRef> selection_;
  Clipboard clipboard_;
  int pasteCount_ = 0;
  std::vector<Guide> guides_;
  std::optional<TestResult> lastTest_;
  std::vector<std::vector<Vec2>> attemptStrokes_;
  std::string status_;
  bool previewStale_ = true;
  // The view.
  float pixelsPerUnit_ = 60.0f;
  Vec2 viewCentre_{};
  Vec2 pan_{};
  EditorScreen* screen_ = nullptr;
  // The pointer gesture under way (EditorPointer.cpp).
  struct Gesture;
  std::shared_ptr<Gesture> gesture_;
  bool pointerOnView_ = false;
  // The editor hid the game's banner strip (it would cover the palette); closing shows it again.
  bool bannerHidden_ = false;
  std::optional<GradeRun> grading_;
  void PollGrade();
};

}  // namespace inkleap
