// The editor's document: unlimited undo back to the file's own bytes, one history step per
// gesture, the format's stable form for every catalogue level, and writes that never leave half
// a file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/AtomicFile.h"
#include "platform/core/AssetDirectory.h"
#include "editor/LevelDocument.h"
#include "editor/ObjectEdits.h"
#include "editor/ObjectGeometry.h"
#include "editor/ObjectKinds.h"
#include "editor/PlayerLevels.h"
#include "play/format/LevelFileIO.h"

namespace inkleap {
namespace {

// Reads in binary mode so that comparisons see the file's exact bytes, line endings included. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Hands the document both the parsed level and the bytes it came from, so the document's text can
// be held against the file. The parse is checked with EXPECT because ASSERT only works in
// functions returning void.
LevelDocument OpenFixture(const std::string& name) {
  const std::filesystem::path file = std::filesystem::path(INKLEAP_FIXTURES) / name;
  const std::string text = ReadText(file);
  Result<LevelFile> level = ParseLevelFileUnchecked(text, file.string());
  EXPECT_TRUE(level) << level.ErrorMessage();
  return LevelDocument(std::move(level).Value(), file, text, "");
}

// Makes five different kinds of change (move, rotate, place, remove, a level setting) and walks
// all of them back. The result is compared with bytes read from disk, so an undo that restores the
// level but writes it differently fails too.
TEST(EditorDocument, UndoingEveryEditGivesTheFileBack) {
  LevelDocument document = OpenFixture("full.json");
  const std::string original = ReadText(document.File());
  EXPECT_FALSE(document.Dirty()) << "the fixture is in the format's stable form";
  document.Edit([](LevelFile& l) { MoveObject(l, {Holder::Star, 0}, {0.5f, 0}); });
  document.Edit([](LevelFile& l) { SetRotation(l, {Holder::Ground, 0}, 30); });
  document.Edit([](LevelFile& l) { (void)PlaceObject(l, PlaceKind::Coin, {1, 1}); });
  document.Edit([](LevelFile& l) { RemoveObjects(l, {{Holder::Object, 0}}); });
  document.Edit([](LevelFile& l) { l.maxInk = 99; });
  // Taken before the loop because every Undo changes the depth that the loop would otherwise be
  // counting against.
  const size_t steps = document.UndoDepth();
  ASSERT_EQ(steps, 5u);
  EXPECT_TRUE(document.Dirty());
  for (size_t i = 0; i < steps; ++i) ASSERT_TRUE(document.Undo());
  EXPECT_FALSE(document.CanUndo());
  EXPECT_EQ(document.Text(), original);
  EXPECT_FALSE(document.Dirty());
  // One redo brings back only the first edit, the star's move by 0.5, which is enough to make the
  // text differ from the file again.
  ASSERT_TRUE(document.Redo());
  EXPECT_TRUE(document.Dirty());
}

// Ten moves of 0.1 inside one gesture must come back with a single Undo. The document being
// unchanged afterwards shows that the step holds the state from before the first move, not from
// before the last one.
TEST(EditorDocument, AGestureIsOneStep) {
  LevelDocument document = OpenFixture("full.json");
  document.BeginGesture();
  for (int i = 0; i < 10; ++i) {
    document.ChangeInGesture([](LevelFile& l) { MoveObject(l, {Holder::Star, 0}, {0.1f, 0}); });
  }
  document.EndGesture();
  // Runs after the gesture has ended, so it would count as a second step if Edit recorded it
  // without comparing the level before and after.
  document.Edit([](LevelFile&) {});
  EXPECT_EQ(document.UndoDepth(), 1u) << "a drag is one step, and an edit that changes nothing none";
  ASSERT_TRUE(document.Undo());
  EXPECT_FALSE(document.Dirty());
}

// Opens each level file unedited and expects a document that is not dirty, so writing the level
// out must reproduce the file's text exactly. The same pass requires that the level has no problem
// by the document's own check.
TEST(EditorDocument, EveryCatalogueLevelIsInItsStableForm) {
  const std::filesystem::path root = AssetPath("levels");
  int levels = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    const std::string text = ReadText(entry.path());
    Result<LevelFile> level = ParseLevelFileUnchecked(text, entry.path().string());
    ASSERT_TRUE(level) << level.ErrorMessage();
    LevelDocument document(std::move(level).Value(), entry.path(), text, "x");
    EXPECT_FALSE(document.Dirty()) << entry.path() << " would change when saved unedited: write it in the format's "
                                        "stable form (open and save it with inkleap --edit)";
    EXPECT_FALSE(document.Problem()) << entry.path() << ": " << (document.Problem() ? document.Problem()->path + ": " + document.Problem()->message : "");
    ++levels;
  }
  // Without this, a wrong or empty levels folder would pass, as the loop would have nothing to
  // check.
  EXPECT_GT(levels, 0);
}

// Works on a copy of a fixture in a temporary folder, because the test tries to save over it. The
// document is opened as a catalogue level, spoilt, refused by Save and then accepted by SaveAs
// under another name.
TEST(EditorDocument, CatalogueLevelsAreNotSavedWhileTheyFail) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "inkleap_editor_save";
  // Clears what an interrupted earlier run may have left: copy_file does not overwrite by default
  // and would throw on an existing 001.json.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "001.json";
  std::filesystem::copy_file(std::filesystem::path(INKLEAP_FIXTURES) / "minimal.json", file);
  const std::string before = ReadText(file);
  LevelDocument document(ParseLevelFileUnchecked(before, file.string()).Value(), file, before, "normal/1");
  // The emplace replaces whatever kind of star the entry held with a plain StarDef, so the
  // position can be set without knowing the fixture's kind. At x = 9 the level has a problem,
  // which the next line confirms before Save is tried.
  document.Edit([](LevelFile& l) { l.content.stars[0].emplace<StarDef>().position = {9, 0}; });
  ASSERT_TRUE(document.Problem());
  EXPECT_FALSE(document.Save());
  EXPECT_EQ(ReadText(file), before) << "the catalogue file is untouched";
  ASSERT_TRUE(document.SaveAs(dir / "mine.json")) << "saving elsewhere still works";
  // SaveAs also moves the document out of the catalogue, so the rule that blocked Save belongs to
  // the old place and not to the level's content.
  EXPECT_FALSE(document.InCatalogue());
  EXPECT_EQ(ReadText(dir / "mine.json"), document.Text());
  std::filesystem::remove_all(dir);
}

// The second write must replace an existing file, not just create a new one. A write into a folder
// that does not exist must report failure.
TEST(EditorDocument, AtomicWritesLeaveNoHalfFile) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "inkleap_editor_atomic";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "level.json";
  ASSERT_TRUE(WriteFileAtomically(file, "first"));
  ASSERT_TRUE(WriteFileAtomically(file, "second"));
  EXPECT_EQ(ReadText(file), "second");
  EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "level.json", "x")) << "no folder, no file";
  int files = 0;
  // Counts every entry in the folder, so a leftover under any name would raise the count above the
  // one expected level.json.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
  std::filesystem::remove_all(dir);
}

// A child process saves over the same file without pause until it is killed, and the parent then
// reads the file. The contents are all 'a' or all 'b', so a cut or mixed file equals neither
// string.
TEST(EditorDocument, AKillDuringSavesLeavesAWholeFile) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "inkleap_editor_killed";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "level.json";
  // Large enough that a write is often caught half done.
  const std::string first(4 << 20, 'a'), second(4 << 20, 'b');
  // Written before the first fork, so a whole file exists even if the child is killed before its
  // first save is complete.
  ASSERT_TRUE(WriteFileAtomically(file, first));
  // The waits are 30, 50 and 70 milliseconds, so the kills fall at different moments of the saving
  // loop.
  for (int round = 0; round < 3; ++round) {
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // The loop has no end, so the child never returns into the test framework and runs the
      // remaining tests a second time. It starts with the second text and then alternates, so
      // successive saves change the content.
      for (int i = 0;; ++i) (void)WriteFileAtomically(file, i % 2 ? first : second);
    }
    ::usleep(static_cast<useconds_t>(30000 + 20000 * round));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    // The child has been waited for by now, so nothing writes to the file while it is read.
    const std::string kept = ReadText(file);
    EXPECT_TRUE(kept == first || kept == second) << "a kill mid-save left " << kept.size() << " bytes";
  }
  // What a killed save leaves beside the level is never taken for one of the player's levels.
  EXPECT_EQ(ListMyLevels(dir), std::vector<std::filesystem::path>{file});
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace inkleap
