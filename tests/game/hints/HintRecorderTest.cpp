// The hint recorder of developer runs writes the strokes it recorded as the level's hint lines,
// in a file that loads and wins when replayed.

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "HintScene.h"
#include "hints/hintmaker.h"
#include "platform/core/Scene.h"
#include "play/format/LevelFileIO.h"

namespace inkleap::test {
namespace {

class HintRecorderTest : public HintScene {};

TEST_F(HintRecorderTest, RecordedStrokesBecomeTheLevelsHintLines) {
  ScratchDirectory levels("inkleap-recorder");
  std::filesystem::create_directories(levels / "normal");
  std::filesystem::copy_file(HintLevels() / "normal" / "001.json", levels / "normal" / "001.json");
  Enter({1, GameMode::normal, nullptr}, levels.Path(), true);
  hintmaker* recorder = engine_->GetScene().FindComponent<hintmaker>();
  ASSERT_NE(recorder, nullptr);

  // A stroke before recording starts is not kept; the one after it is.
  // Keys V and C, pressed as the author would.
  Run("draw -2 3.2 -1.8 3.2 -1.6 3.2 -1.4 3.2");
  Run("key v\nframes 2");
  Run("draw-hint");
  Run("key c\nframes 2");
  const std::filesystem::path file = levels / "normal" / "001.json";
  Result<LevelFile> written = LoadLevelFile(file);
  ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
  ASSERT_EQ(written->content.hints.size(), 1u);
  const std::vector<Vec2>& line = written->content.hints[0].points;
  EXPECT_EQ(line, recorder->points);
  ASSERT_GE(line.size(), 2u);
  EXPECT_GT(line.back().x - line.front().x, 1.0f) << "the whole drawn stroke, not the first one";

  // The written level replays its new line to a win.
  const std::filesystem::path out = levels / "play.json";
  const std::string command =
      std::string(INKLEAP_SIM) + " play " + file.string() + " --hint > " + out.string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::stringstream played;
  played << std::ifstream(out).rdbuf();
  EXPECT_NE(played.str().find("\"won\":true"), std::string::npos) << played.str();
}

TEST_F(HintRecorderTest, OnlyDeveloperRunsHaveTheRecorder) {
  Enter({1, GameMode::normal, nullptr});
  EXPECT_EQ(engine_->GetScene().FindComponent<hintmaker>(), nullptr);
}

}  // namespace
}  // namespace inkleap::test
