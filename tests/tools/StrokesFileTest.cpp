#include <gtest/gtest.h>

#include <fstream>

#include "ScratchFolder.h"
#include "StrokesFile.h"

namespace inkleap::sim {
namespace {

// A strokes file reads back the very floats it was written from: a replay of a search's answer
// draws the points the search played, not points a rounding moved (which can lose a won level).
TEST(StrokesFileTest, ReadsBackExactlyThePointsWritten) {
  const std::vector<Stroke> strokes = {
      {{0.36f, -1.14f}, {0.34034586f, -1.14f}, {-0.0561019182f, -1.662049651f}},
      {{-0.227793634f, 1.36f}},
      {{1e-7f, -2.8f}, {123.456789f, 0.0f}, {-0.0f, 4.99999952f}},
  };
  Result<ScratchFolder> folder = ScratchFolder::Make("strokes-file-test");
  ASSERT_TRUE(folder.Ok()) << folder.ErrorMessage();
  const std::filesystem::path file = folder->Path() / "answer.json";
  std::ofstream(file) << StrokesJson(strokes).dump() << "\n";
  Result<std::vector<Stroke>> read = ReadStrokesFile(file);
  ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
  ASSERT_EQ(read->size(), strokes.size());
  for (size_t s = 0; s < strokes.size(); ++s) {
    ASSERT_EQ((*read)[s].size(), strokes[s].size()) << "stroke " << s;
    for (size_t p = 0; p < strokes[s].size(); ++p) {
      EXPECT_EQ((*read)[s][p].x, strokes[s][p].x) << "stroke " << s << " point " << p;
      EXPECT_EQ((*read)[s][p].y, strokes[s][p].y) << "stroke " << s << " point " << p;
    }
  }
  // Short numbers stay short: the file is still one a person can read and edit.
  EXPECT_EQ(StrokesJson({{{0.36f, -1.14f}}}).dump(), "[[[0.36,-1.14]]]");
}

}  // namespace
}  // namespace inkleap::sim
