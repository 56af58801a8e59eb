// The editor's actions on the level: placing, selecting, moving, turning, sizing, fields,
// copy, paste, delete, undo and redo. Each is one step of the history.

#include <algorithm>
#include <cmath>

#include "editor/EditorScreen.h"
#include "editor/FieldTable.h"
#include "editor/LevelEditor.h"
#include "editor/ObjectGeometry.h"
#include "editor/TextField.h"

namespace inkleap {

namespace {

// How far a paste lands from what was copied, units (each paste a step further).
constexpr Vec2 PASTE_OFFSET{0.3f, -0.3f};

}  // namespace

// Commits a field being typed in before the tool changes, and drops corners left from an earlier
// outline so that they don't join the new one. Ground goes to the corner-by-corner tool; other
// kinds wait for a single click.
void LevelEditor::ArmPlacement(PlaceKind kind) {
  TextField::CommitFocused();
  groundPoints_.clear();
  pendingKind_ = kind;
  tool_ = kind == PlaceKind::Ground ? EditorTool::DrawGround : EditorTool::Place;
  SetStatus(kind == PlaceKind::Ground ? "click the ground's corners one by one; click the first again (or Enter) to close it"
                                      : "click where the " + std::string(PlaceKindLabel(kind)) + " goes");
}

void LevelEditor::CancelTool() {
  tool_ = EditorTool::Select;
  pendingKind_.reset();
  groundPoints_.clear();
  if (screen_) screen_->Refresh();
}

// `placed` starts as an error and the edit overwrites it, so its outcome can be read after Edit
// returns. The tool is disarmed whether or not the placing worked, so another try has to arm it
// again.
Result<ObjectRef> LevelEditor::Place(PlaceKind kind, Vec2 at) {
  Result<ObjectRef> placed = Error{"nothing placed"};
  document_->Edit([&](LevelFile& level) { placed = PlaceObject(level, kind, at); });
  CancelTool();
  if (!placed) {
    SetStatus(placed.ErrorMessage());
    return placed;
  }
  selection_ = {*placed};
  SetStatus("placed a " + std::string(PlaceKindLabel(kind)));
  DocumentChanged();
  return placed;
}

void LevelEditor::AddGroundPoint(Vec2 at) {
  // ArmPlacement clears the corner list, so it is called only when the tool isn't already drawing.
  // Calling it for each point would keep the outline at one corner.
  if (tool_ != EditorTool::DrawGround) ArmPlacement(PlaceKind::Ground);
  groundPoints_.push_back(at);
  SetStatus(std::to_string(groundPoints_.size()) + " corners; click the first again (or Enter) to close the ground");
}

// With fewer than 3 corners the document isn't edited and the starting error is returned.
// CancelTool then discards the corners in either case, so a failed outline has to be drawn again.
Result<ObjectRef> LevelEditor::FinishGround() {
  Result<ObjectRef> placed = Error{"a ground piece needs at least 3 corners"};
  if (groundPoints_.size() >= 3) {
    const std::vector<Vec2> points = groundPoints_;
    document_->Edit([&](LevelFile& level) { placed = PlaceGround(level, points); });
  }
  CancelTool();
  if (!placed) {
    SetStatus(placed.ErrorMessage());
    return placed;
  }
  selection_ = {*placed};
  SetStatus("placed a ground piece");
  DocumentChanged();
  return placed;
}

void LevelEditor::Select(std::vector<ObjectRef> refs) {
  // Has to come before the selection changes: SetField writes to the selected object, so a late
  // commit could land on the newly selected one.
  TextField::CommitFocused();
  selection_ = std::move(refs);
  // ValidSelection reads selection_, so the new refs are stored first and then filtered in place.
  selection_ = ValidSelection();
  if (screen_) screen_->Refresh();
}

void LevelEditor::MoveSelection(Vec2 delta) {
  if (selection_.empty()) return;
  const std::vector<ObjectRef> refs = selection_;
  // The whole selection moves inside one Edit, so a single undo takes all of it back.
  document_->Edit([&](LevelFile& level) {
    for (ObjectRef ref : refs) MoveObject(level, ref, delta);
  });
  DocumentChanged();
}

// `degrees` is the angle to set, not an amount to add, so several objects end up at the same
// angle. Objects without a rotation are skipped.
void LevelEditor::RotateSelection(float degrees) {
  const std::vector<ObjectRef> refs = selection_;
  document_->Edit([&](LevelFile& level) {
    for (ObjectRef ref : refs) {
      if (RotationOf(level, ref)) SetRotation(level, ref, degrees);
    }
  });
  DocumentChanged();
}

// Gives the same size to each selected object that has an extent and leaves the others as they
// are.
void LevelEditor::ResizeSelection(Vec2 size) {
  const std::vector<ObjectRef> refs = selection_;
  document_->Edit([&](LevelFile& level) {
    for (ObjectRef ref : refs) {
      if (ExtentOf(level, ref)) SetExtent(level, ref, size);
    }
  });
  DocumentChanged();
}

// `level` chooses between the level's own fields and those of the selected object. An object field
// needs exactly one object selected, which also makes the front() below valid.
Result<void> LevelEditor::SetField(std::string_view key, std::string_view value, bool level) {
  const LevelFile& current = document_->Level();
  if (!level && selection_.size() != 1) return Error{"select one object to set its fields"};
  // `field` points into this vector, so the vector has to live until the setter has run.
  const std::vector<FieldSpec> fields = level ? LevelFields(current) : ObjectFields(current, selection_.front());
  const FieldSpec* field = FindField(fields, key);
  if (!field) {
    SetStatus("no field " + std::string(key) + " here");
    return Error{status_};
  }
  if (field->readOnly) {
    SetStatus(std::string(key) + " is edited on the level");
    return Error{status_};
  }
  Result<void> result;
  document_->Edit([&](LevelFile& l) { result = field->set(l, value); });
  if (!result) {
    SetStatus(std::string(key) + ": " + result.ErrorMessage());
    return result;
  }
  status_.clear();
  DocumentChanged();
  return {};
}

void LevelEditor::Copy() {
  if (selection_.empty()) return;
  clipboard_ = CopyObjects(document_->Level(), selection_);
  // Starts the offsets over for the new copy. Paste counts up before using the number, so the
  // first paste lands 0.3 right and 0.3 down, the second 0.6 each way, and none lies exactly on
  // the original.
  pasteCount_ = 0;
  SetStatus("copied " + std::to_string(selection_.size()) + (selection_.size() == 1 ? " object" : " objects"));
}

void LevelEditor::Paste() {
  if (clipboard_.Empty()) {
    SetStatus("nothing copied yet");
    return;
  }
  ++pasteCount_;
  std::vector<ObjectRef> pasted;
  document_->Edit([&](LevelFile& level) { pasted = PasteObjects(level, clipboard_, PASTE_OFFSET * static_cast<float>(pasteCount_)); });
  // The pasted objects become the selection, so they can be moved at once without touching the
  // originals.
  selection_ = pasted;
  SetStatus("pasted " + std::to_string(pasted.size()) + (pasted.size() == 1 ? " object" : " objects"));
  DocumentChanged();
}

void LevelEditor::Duplicate() {
  Copy();
  Paste();
}

void LevelEditor::Delete() {
  if (selection_.empty()) return;
  // Kept apart from selection_, which is cleared before the message needs the count.
  const std::vector<ObjectRef> refs = selection_;
  document_->Edit([&](LevelFile& level) { RemoveObjects(level, refs); });
  selection_.clear();
  SetStatus("deleted " + std::to_string(refs.size()) + (refs.size() == 1 ? " object" : " objects"));
  DocumentChanged();
}

bool LevelEditor::Undo() {
  // Unfinished text is cancelled, not committed: a commit would add an edit just before the undo,
  // which would then take back that edit instead of the step the user meant. Redo does likewise.
  TextField::CancelFocused();
  if (!document_->Undo()) {
    SetStatus("nothing to undo");
    return false;
  }
  SetStatus("undone");
  DocumentChanged();
  return true;
}

bool LevelEditor::Redo() {
  TextField::CancelFocused();
  if (!document_->Redo()) {
    SetStatus("nothing to redo");
    return false;
  }
  SetStatus("redone");
  DocumentChanged();
  return true;
}

void LevelEditor::ShowOpenDialog() {
  if (screen_) screen_->ShowOpenDialog();
}

void LevelEditor::ShowLevelSettings() {
  // Clearing the selection first also commits a focused field while its object is still selected.
  Select({});
  if (screen_) screen_->ShowLevelSettings();
}

}  // namespace inkleap
