// Test-play: the level as it stands, played with the game's own drawing, physics and HUD, nothing
// stored; a winning test's strokes can become the level's hint lines and size its ink budget.
// Saving and grading are here too: what leaves the editor for the disk or the grader.

#include <cmath>
#include <cstdio>
#include <sys/wait.h>

#include "drawing/DrawingManager.h"
#include "editor/AtomicFile.h"
#include "editor/EditorScreen.h"
#include "editor/HintRecording.h"
#include "editor/FieldTable.h"
#include "editor/LevelEditor.h"
#include "editor/PlayerLevels.h"
#include "editor/TextField.h"
#include "effects/EffectManager.h"
#include "menu/ScreenFit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelGenerator.h"
#include "play/LevelMap.h"
#include "play/format/LevelFileIO.h"

namespace inkleap {

namespace {

// A level is tested whatever its idea is called; the other checks must pass.
LevelFile PlayableCopy(const LevelFile& level) {
  LevelFile copy = level;
  // The placeholder goes into the copy only, so the document's own description stays empty.
  if (copy.description.empty()) copy.description = "untitled";
  return copy;
}

// A test spends none of the player's hints or skips: their buttons hide while it runs.
void ShowHintAndSkip(GameUI& hud, bool shown) {
  for (Button* button : hud.GetGameObject().GetComponentsInChildren<Button>(true)) {
    const std::string& name = button->GetGameObject().Name();
    if (name == "ShowHintPanel" || name == "ShowSkipPanel") button->GetGameObject().SetActive(shown);
  }
}

// A stroke's points as a hint line keeps them: level points to a hundredth of a unit (finer than
// a pixel), without the repeats of a finger that rested.
std::vector<Vec2> HintPoints(const std::vector<Vec2>& stroke, const Transform* level) {
  // Points are compared after rounding, and only with the one kept before. A finger that rests
  // therefore leaves one point, while a stroke that comes back to an earlier place keeps it again.
  std::vector<Vec2> points;
  for (Vec2 p : stroke) {
    const Vec2 local = level ? level->InverseTransformPoint(p) : p;
    // 1.234 becomes 123.4, then 123, then 1.23. Adding 0.0f turns a negative zero, as -0.001 would
    // leave, into plain zero.
    const Vec2 rounded{std::round(local.x * 100.0f) / 100.0f + 0.0f, std::round(local.y * 100.0f) / 100.0f + 0.0f};
    if (points.empty() || points.back() != rounded) points.push_back(rounded);
  }
  return points;
}

}  // namespace

// Everything that can refuse the test comes before the first change to the game, so a refused test
// leaves the editor in Editing with its tool and dialog as they were.
Result<void> LevelEditor::StartTest() {
  if (mode_ != Mode::Editing) return Error{"the editor is not editing a level"};
  // A value still being typed must reach the document before the level is copied below, or the
  // test would run without it.
  TextField::CommitFocused();
  GameController* game = GameController::Instance;
  if (!game || !game->levelGenerator) return Error{"no level play in this scene"};
  const LevelFile copy = PlayableCopy(document_->Level());
  if (const std::optional<LevelProblem> problem = CheckLevel(copy, false)) {
    SetStatus("cannot test yet: " + problem->path + ": " + problem->message);
    return Error{status_};
  }
  if (document_->InGesture()) document_->EndGesture();
  CancelTool();
  if (screen_) screen_->CloseDialog();
  const LevelData as = PlaysAs();
  // The game gets a snapshot of its own. KeepHint and InkFromHint can edit the document while the
  // test runs without changing the level being played.
  game->levelGenerator->SetTestLevel(as, std::make_shared<const LevelFile>(copy));
  game->testHost = this;
  // The game's own camera and pace.
  if (GameObject* rig = GetScene().Find("CameraRig")) rig->GetTransform().SetLocalPosition({0, 0});
  if (ScreenFit* fit = GetScene().FindComponent<ScreenFit>()) {
    if (const InputState* input = GetScene().Services().Find<InputState>()) fit->Apply(input->ScreenSize());
  }
  GetTime().SetTimeScale(1.0f);
  game->GetGameObject().SetActive(false);
  game->Show();
  if (game->ui) {
    game->ui->Show();
    ShowHintAndSkip(*game->ui, false);
  }
  // PrepareGame is given the same `as` that the test level was set under just above, so
  // SetTestLevel has to come first.
  game->PrepareGame(as);
  attemptStrokes_.clear();
  if (DrawingManager* drawing = game->drawingManager) {
    // The callback holds a handle, not a bare pointer, and looks the editor up again at each
    // stroke. A stroke finished after the editor is gone, or outside Testing, is dropped.
    const Handle<LevelEditor> self(this);
    drawing->onStrokeFinished = [self](const std::vector<Vec2>& stroke) {
      LevelEditor* editor = self.Get();
      if (!editor || editor->mode_ != Mode::Testing) return;
      // Strokes are drawn in the world; the level sits at the controller's place.
      const GameController* g = GameController::Instance;
      // The map is looked up per stroke, not captured at the start. Without a map or its content,
      // HintPoints gets null and keeps the world points as they are.
      const LevelMap* map = g ? g->CurrentLevelMap() : nullptr;
      const GameObject* content = map ? map->content.Get() : nullptr;
      editor->attemptStrokes_.push_back(HintPoints(stroke, content ? &content->GetTransform() : nullptr));
    };
  }
  mode_ = Mode::Testing;
  // The test starts out as not won, with all its ink left. Leaving early then reports "not won",
  // and KeepHint and InkFromHint refuse until OnTestWon replaces this result.
  lastTest_ = TestResult{false, 0, static_cast<float>(copy.maxInk), copy.maxInk, {}};
  if (screen_) screen_->ShowTesting();
  status_ = "testing";
  return {};
}

// Takes a copy of the strokes and the remaining ink at the moment of the win. The mode stays
// Testing, so the player can still use the result from the test bar before EndTest runs.
void LevelEditor::OnTestWon(LevelMap& levelMap, int medals) {
  if (mode_ != Mode::Testing) return;
  const DrawingManager* drawing = GameController::Instance ? GameController::Instance->drawingManager : nullptr;
  TestResult result;
  result.won = true;
  result.medals = medals;
  result.maxInk = levelMap.maxInk;
  // Without a drawing manager the full budget counts as left.
  result.inkLeft = drawing ? drawing->currentInk : static_cast<float>(levelMap.maxInk);
  result.strokes = attemptStrokes_;
  lastTest_ = result;
  if (screen_) screen_->ShowTestResult();
}

void LevelEditor::OnTestLeft() { EndTest(); }

// The mode check makes a second call harmless. lastTest_ outlives the test, which lets KeepHint
// and InkFromHint work from the editing screen too.
void LevelEditor::EndTest() {
  if (mode_ != Mode::Testing) return;
  if (GameController* game = GameController::Instance) {
    if (game->drawingManager) game->drawingManager->onStrokeFinished = nullptr;
    if (game->ui) ShowHintAndSkip(*game->ui, true);
  }
  HidePlay();
  // The win's fireworks would go on over the level being edited.
  if (EffectManager::Instance) EffectManager::Instance->StopAll();
  mode_ = Mode::Editing;
  EnterEditing();
  // Written after EnterEditing so that the result is the line left showing, such as "last test:
  // won with 3 medals, ink 5.65 of 20 left".
  if (lastTest_) {
    const TestResult& t = *lastTest_;
    SetStatus(t.won ? "last test: won with " + std::to_string(t.medals) + " medals, ink " + InkText(t.inkLeft) + " of " +
                          std::to_string(t.maxInk) + " left"
                    : "last test: not won");
  }
}

Result<void> LevelEditor::KeepHint() {
  if (!lastTest_ || !lastTest_->won || lastTest_->strokes.empty()) {
    SetStatus("win a test first: its strokes become the hint lines");
    return Error{status_};
  }
  // The level's present hints are handed in as well, and the returned lines then replace the whole
  // list. An empty result is refused before the edit, so taps never wipe existing hints.
  const std::vector<HintLineDef> lines = HintLinesFromStrokes(lastTest_->strokes, document_->Level().content.hints);
  if (lines.empty()) {
    SetStatus("the winning strokes were taps: a hint line needs a stroke");
    return Error{status_};
  }
  document_->Edit([&](LevelFile& level) { level.content.hints = lines; });
  SetStatus("kept " + std::to_string(lines.size()) + (lines.size() == 1 ? " hint line" : " hint lines") +
            " from the winning test");
  DocumentChanged();
  if (screen_ && mode_ == Mode::Testing) screen_->ShowTestResult();
  return {};
}

Result<void> LevelEditor::InkFromHint() {
  if (!lastTest_ || !lastTest_->won) {
    SetStatus("win a test first: the ink it took sizes the budget");
    return Error{status_};
  }
  // The budget comes from the winning test's ink, not from the level's present maxInk. lastTest_
  // is left alone, so a repeated call starts from the same figure instead of growing the budget
  // again.
  const int budget = BudgetForInk(lastTest_->InkUsed());
  document_->Edit([&](LevelFile& level) { level.maxInk = budget; });
  SetStatus("maxInk " + std::to_string(budget) + ": 3.5 times the " + InkText(lastTest_->InkUsed()) +
            " ink the winning test took");
  DocumentChanged();
  return {};
}

Result<void> LevelEditor::Save() {
  TextField::CommitFocused();
  Result<void> saved = document_->Save();
  if (!saved) {
    SetStatus(saved.ErrorMessage());
    // A document without a file has nowhere to be saved, so the name is asked for. With a file,
    // the status line alone tells of the failure.
    if (document_->File().empty() && screen_) screen_->ShowSaveAsDialog();
    return saved;
  }
  SetStatus("saved " + (document_->InCatalogue() ? document_->CatalogueName() : document_->File().string()));
  DocumentChanged();
  return {};
}

// The dialog closes only once the file is written. After a bad name, a folder that cannot be made
// or a failed write it stays open for another try.
Result<void> LevelEditor::SaveAs(std::string_view name) {
  TextField::CommitFocused();
  const std::filesystem::path folder = MyLevelsFolder(settings_.dataDir);
  Result<std::filesystem::path> file = MyLevelFile(folder, name);
  if (!file) {
    SetStatus(file.ErrorMessage());
    return Error{status_};
  }
  std::error_code error;
  // A folder that already exists is no error here, and the error_code form reports failure without
  // throwing.
  std::filesystem::create_directories(folder, error);
  if (error) {
    SetStatus("cannot make " + folder.string() + ": " + error.message());
    return Error{status_};
  }
  if (Result<void> saved = document_->SaveAs(*file); !saved) {
    SetStatus(saved.ErrorMessage());
    return saved;
  }
  if (screen_) screen_->CloseDialog();
  SetStatus("saved " + file->string());
  DocumentChanged();
  return {};
}

Result<void> LevelEditor::Grade() {
  if (settings_.simulator.empty()) {
    SetStatus("no grader beside this build (inkleap-sim)");
    return Error{status_};
  }
  if (grading_) {
    SetStatus("the grader is still at work");
    return Error{status_};
  }
  // The level as it stands, in a scratch file of its own.
  std::error_code error;
  // The error is not read here: if the folder could not be made, the write below fails and reports
  // it.
  std::filesystem::create_directories(settings_.scratchDir, error);
  const std::filesystem::path file = settings_.scratchDir / "editor-grade.json";
  // The text comes from the document in memory, so unsaved edits are graded and the level's own
  // file is not touched.
  if (Result<void> written = WriteFileAtomically(file, document_->Text()); !written) {
    SetStatus(written.ErrorMessage());
    return written;
  }
  Result<GradeRun> run = GradeRun::Start(settings_.simulator, file, settings_.scratchDir / "editor-grade.out");
  if (!run) {
    SetStatus(run.ErrorMessage());
    return Error{status_};
  }
  // A filled grading_ marks the grader as busy and makes Grade refuse until PollGrade empties it.
  grading_.emplace(std::move(run).Value());
  SetStatus("grading the level (about twenty seconds)...");
  return {};
}

void LevelEditor::PollGrade() {
  if (!grading_) return;
  // No value means the run is still going. A value holds either the grader's text or an error.
  std::optional<Result<std::string>> done = grading_->Poll();
  if (!done) return;
  // Cleared before the outcome is looked at, so a failed run also frees the grader for the next
  // one.
  grading_.reset();
  if (!*done) {
    SetStatus(done->ErrorMessage());
    if (screen_) screen_->ShowMessage("Grade", done->ErrorMessage());
    return;
  }
  SetStatus("graded");
  if (screen_) screen_->ShowMessage("Grade", done->Value());
}

}  // namespace inkleap
