/*
 * Keeps an edited level together with its history, its saved text and its current problem. Edits
 * and gestures both put the level as it was before onto the undo stack and drop the redo steps,
 * while Undo and Redo move whole levels between the two stacks. Changed recomputes the dirty flag
 * and the problem, so it has to follow every change to the level, the saved text or the catalogue
 * name.
 */
#include "editor/LevelDocument.h"

#include "editor/AtomicFile.h"
#include "platform/core/Log.h"
#include "play/format/LevelFileIO.h"

namespace inkleap {

namespace {

// The name the checks give the level in their messages; stripped again below.
constexpr std::string_view CHECK_NAME = "level";

}  // namespace

std::optional<LevelProblem> CheckLevel(const LevelFile& level, bool catalogue) {
  // The loader logs every fault it finds; checked after every edit, a level being built would
  // fill the log with faults the author is looking at on screen anyway.
  LogSink previous = SetLogSink([](std::string_view) {});
  const Result<void> checked = ValidateLevelFile(level, CHECK_NAME, LevelRules{.requireHints = catalogue});
  SetLogSink(std::move(previous));
  if (checked) return std::nullopt;
  // "level: PATH: MESSAGE"
  std::string text = checked.ErrorMessage();
  // Removes the check name plus the colon and space, 7 characters for "level: ".
  if (text.starts_with(std::string(CHECK_NAME) + ": ")) text.erase(0, CHECK_NAME.size() + 2);
  LevelProblem problem;
  const size_t colon = text.find(": ");
  problem.path = text.substr(0, colon);
  // Without a separator the whole text serves as both path and message.
  problem.message = colon == std::string::npos ? text : text.substr(colon + 2);
  if (const std::optional<PathTarget> target = TargetOfPath(problem.path)) {
    // A path can parse to an object the level does not hold; the problem then names no object and
    // its field is the full path.
    if (Exists(level, target->ref)) {
      problem.object = target->ref;
      problem.field = target->field;
    }
  }
  if (!problem.object) problem.field = problem.path;
  return problem;
}

LevelFile BlankLevel() {
  LevelFile level;
  level.description = "";
  level.goal = Mode1Goal{1};
  level.maxInk = 20;
  return level;
}

LevelDocument::LevelDocument() : level_(BlankLevel()), savedText_(SerializeLevelFile(level_)) { Changed(); }

LevelDocument::LevelDocument(LevelFile level, std::filesystem::path file, std::string savedText,
                             std::string catalogueName)
    : level_(std::move(level)),
      file_(std::move(file)),
      savedText_(std::move(savedText)),
      catalogueName_(std::move(catalogueName)) {
  // With no saved text the level itself is the baseline, so the document starts out not dirty.
  if (savedText_.empty()) savedText_ = SerializeLevelFile(level_);
  Changed();
}

void LevelDocument::Edit(const std::function<void(LevelFile&)>& change) {
  // An open gesture becomes its own step first; otherwise its start would be recorded after this
  // edit and cover both.
  if (InGesture()) EndGesture();
  LevelFile before = level_;
  change(level_);
  if (level_ == before) return;
  undo_.push_back(std::move(before));
  redo_.clear();
  Changed();
}

void LevelDocument::BeginGesture() {
  // A second call keeps the first snapshot, so the step still reaches back to where the gesture
  // began.
  if (!InGesture()) gestureStart_ = level_;
}

void LevelDocument::ChangeInGesture(const std::function<void(LevelFile&)>& change) {
  BeginGesture();
  change(level_);
  Changed();
}

void LevelDocument::EndGesture() {
  if (!gestureStart_) return;
  LevelFile before = std::move(*gestureStart_);
  // Cleared before the comparison, so a gesture that changed nothing is closed too.
  gestureStart_.reset();
  if (level_ == before) return;
  undo_.push_back(std::move(before));
  redo_.clear();
}

bool LevelDocument::Undo() {
  // Undoing in mid-gesture first records the gesture, then takes back that very step.
  EndGesture();
  if (undo_.empty()) return false;
  redo_.push_back(std::move(level_));
  level_ = std::move(undo_.back());
  undo_.pop_back();
  Changed();
  return true;
}

bool LevelDocument::Redo() {
  EndGesture();
  if (redo_.empty()) return false;
  undo_.push_back(std::move(level_));
  level_ = std::move(redo_.back());
  redo_.pop_back();
  Changed();
  return true;
}

std::string LevelDocument::Text() const { return SerializeLevelFile(level_); }

void LevelDocument::Changed() {
  // Comparing texts means that undoing back to the saved state makes the document clean again.
  dirty_ = Text() != savedText_;
  problem_ = CheckLevel(level_, InCatalogue());
}

Result<void> LevelDocument::Save() {
  if (file_.empty()) return Error{"the level has no file yet: save it as a level of your own"};
  if (InCatalogue() && problem_) {
    return Error{"not saved over " + catalogueName_ + ": " + problem_->path + ": " + problem_->message +
                 " (Save As keeps it among your levels)"};
  }
  return SaveAs(file_);
}

Result<void> LevelDocument::SaveAs(const std::filesystem::path& file) {
  EndGesture();
  const std::string text = Text();
  // A failed write returns before the file, saved text and catalogue name are touched, so the
  // document stays dirty if it was.
  if (Result<void> written = WriteFileAtomically(file, text); !written) return written;
  // Must be compared before file_ is overwritten. Changed below then checks with the rules that
  // fit the new place.
  if (file != file_) catalogueName_.clear();
  file_ = file;
  savedText_ = text;
  Changed();
  return {};
}

}  // namespace inkleap
