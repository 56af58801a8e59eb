#pragma once
// One level open in the editor: the level as it stands, where it is saved, every edit since it was
// opened (undo and redo without limit), whether it differs from its file, and the loader's verdict
// on it, checked again after every change.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/ObjectRef.h"
#include "platform/core/Result.h"
#include "play/format/LevelFile.h"

namespace inkleap {

// The loader's first objection to a level, and the object and field it names.
struct LevelProblem {
  std::string path;                // the JSON path: "content.stars[2].position", "goal.totalStar"
  std::string message;             // the loader's words after the path
  std::optional<ObjectRef> object;  // the object at fault; none for the level's own settings
  std::string field;               // the path below the object ("position"), or the setting's path
};

// The loader's checks of `level` (with the catalogue's rules when `catalogue`); nothing when it passes.
std::optional<LevelProblem> CheckLevel(const LevelFile& level, bool catalogue);

class LevelDocument {
 public:
  // A new, empty level (no file yet).
  LevelDocument();
  // `level`, read from `file` whose text is `savedText` (empty: not saved yet); `catalogueName`
  // ("normal/7") when the file is a catalogue level.
  LevelDocument(LevelFile level, std::filesystem::path file, std::string savedText, std::string catalogueName);

  const LevelFile& Level() const { return level_; }
  const std::filesystem::path& File() const { return file_; }
  // "normal/7" for a catalogue level, empty otherwise.
  const std::string& CatalogueName() const { return catalogueName_; }
  bool InCatalogue() const { return !catalogueName_.empty(); }

  // One edit: `change` alters the level; it becomes one step of the history. Nothing is recorded
  // when it changes nothing.
  void Edit(const std::function<void(LevelFile&)>& change);
  // A gesture (a drag) changes the level many times and is one step of the history: Begin takes
  // the level as it was, Change alters it live, End records the step (when anything changed).
  void BeginGesture();
  void ChangeInGesture(const std::function<void(LevelFile&)>& change);
  void EndGesture();
  bool InGesture() const { return gestureStart_.has_value(); }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  bool Undo();
  bool Redo();
  size_t UndoDepth() const { return undo_.size(); }

  // The text the level would be saved as (the format's stable form).
  std::string Text() const;
  // The level differs from what its file holds (a new level: from the blank level).
  bool Dirty() const { return dirty_; }
  // The loader's objection to the level as it stands (catalogue rules for a catalogue level).
  const std::optional<LevelProblem>& Problem() const { return problem_; }

  // Writes the level over its own file. A catalogue level is only written while it passes the
  // loader's checks; a level without a file needs SaveAs.
  Result<void> Save();
  // Writes the level to `file` (which becomes its file; it leaves the catalogue unless `file` is
  // the same catalogue file).
  Result<void> SaveAs(const std::filesystem::path& file);

 private:
  void Changed();

  LevelFile level_;
  std::filesystem::path file_;
  std::string savedText_;
  std::string catalogueName_;
  std::vector<LevelFile> undo_;
  std::vector<LevelFile> redo_;
  std::optional<LevelFile> gestureStart_;
  std::optional<LevelProblem> problem_;
  bool dirty_ = false;
};

// The level a new document starts from: an idea still to be named, mode 1, a budget of 20.
LevelFile BlankLevel();

}  // namespace inkleap
