// The window's place kept between runs: a round trip, and every file that must give nothing.

#include <gtest/gtest.h>

#include <fstream>

#include "app/WindowPlacement.h"
#include "support/TestSupport.h"

namespace inkleap {
namespace {

TEST(WindowPlacement, ComesBackAsItWasLeft) {
  test::ScratchDirectory dir;
  EXPECT_FALSE(LoadWindowPlacement(dir.Path())) << "no file yet";
  // The negative y must survive the trip: positions are not held to zero and above.
  ASSERT_TRUE(SaveWindowPlacement(dir.Path(), {{120, -40}, {432, 768}}));
  const std::optional<WindowPlacement> loaded = LoadWindowPlacement(dir.Path());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->position, (Vec2{120, -40}));
  EXPECT_EQ(loaded->size, (Vec2{432, 768}));
}

TEST(WindowPlacement, AFileThatCannotBeUsedGivesNothing) {
  test::ScratchDirectory dir;
  // In order: empty, not JSON, an array instead of an object, no height, x as text, width too
  // small, height too large, x too far out.
  for (const char* text : {"", "not json", "[1,2,3,4]", R"({"x":1,"y":2,"width":400})",
                           R"({"x":"1","y":2,"width":400,"height":700})", R"({"x":1,"y":2,"width":10,"height":700})",
                           R"({"x":1,"y":2,"width":400,"height":1e9})", R"({"x":1e12,"y":2,"width":400,"height":700})"}) {
    // The temporary stream replaces the previous text and closes at the end of this statement, so
    // the load below reads the complete new file.
    std::ofstream(dir.Path() / WINDOW_PLACEMENT_FILE) << text;
    EXPECT_FALSE(LoadWindowPlacement(dir.Path())) << text;
  }
  EXPECT_FALSE(SaveWindowPlacement(dir.Path(), {{0, 0}, {1, 1}})) << "a window too small to keep";
}

}  // namespace
}  // namespace inkleap
