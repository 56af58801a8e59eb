// Which boxes a frame redraws: nothing for an unchanged frame, and only around what changed
// otherwise. (That the boxes come out exactly as a full redraw is checked over played levels by
// `inkleap-sim redraw`; here the point is that the boxes stay small.)

#include "platform/render/FrameDiff_internal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/IncrementalCanvas_internal.h"

namespace inkleap {
namespace {

// The whole target is 540 * 960 = 518400 pixels, which is the scale to hold against the area
// limits in the cases below.
constexpr PixelBox TARGET{0, 0, 540, 960};

// A list of items: one square each, at (x, y) with side `size`, drawn with `texture`.
struct Square {
  float x, y, size;
  TextureId texture = NO_TEXTURE;
  Color color = Color::FromRgb(0x336699);
  bool solid = false;  // noted as hiding what lies under it
};

// Every square becomes one item of its own with four corner vertices and two triangles sharing the
// a-c diagonal. The items keep the order of the vector, so a later square is drawn over an earlier
// one, which the tests with a solid panel rely on.
DrawList ListOf(const std::vector<Square>& squares) {
  DrawList list;
  for (const Square& s : squares) {
    list.BeginItem();
    list.SetState(s.texture, std::nullopt);
    const uint32_t a = list.AddVertex({{s.x, s.y}, s.color, {0, 0}});
    const uint32_t b = list.AddVertex({{s.x + s.size, s.y}, s.color, {1, 0}});
    const uint32_t c = list.AddVertex({{s.x + s.size, s.y + s.size}, s.color, {1, 1}});
    const uint32_t d = list.AddVertex({{s.x, s.y + s.size}, s.color, {0, 1}});
    list.AddTriangle(a, b, c);
    list.AddTriangle(a, c, d);
    if (s.solid) list.MarkSolid({s.x, s.y, s.size, s.size});
  }
  return list;
}

// One damage box has to contain the whole of `box`. A box that is covered only by two damage boxes
// together counts as not covered, so this is stricter than asking whether each pixel is redrawn.
bool Covers(const Damage& damage, const PixelBox& box) {
  for (const PixelBox& b : damage.boxes) {
    if (b.x0 <= box.x0 && b.y0 <= box.y0 && b.x1 >= box.x1 && b.y1 >= box.y1) return true;
  }
  return false;
}

// Overlapping boxes are counted twice, so the sum is never less than the number of pixels the
// boxes cover, and an upper limit on it limits those pixels too.
int64_t Area(const Damage& damage) {
  int64_t area = 0;
  for (const PixelBox& b : damage.boxes) area += b.Area();
  return area;
}

// No two squares touch, so a change to one gives no reason to redraw another. Only the third has a
// texture, with id 1; the others keep NO_TEXTURE.
const std::vector<Square> SCENE = {{10, 10, 40}, {100, 100, 40}, {200, 300, 40, 1}, {300, 500, 40}, {400, 800, 40}};

TEST(FrameDiff, DamagesOnlyWhatChanged) {
  struct Case {
    std::string name;
    std::function<void(std::vector<Square>&)> change;
    std::vector<PixelBox> mustCover;  // the old and new places of what changed
    int64_t mostArea;                 // far below the whole target
  };
  // The limits leave a small margin around the exact change. Moving s[1] by 5 touches x 100 to 145
  // and y 100 to 140, 1800 pixels against a limit of 3600. The item added in the middle covers 400
  // with a limit of 900, below the 1600 of a single later square, so pairing items by index alone
  // would fail. One box around both far apart changes would be 430 * 830, far over 5000.
  const std::vector<Case> cases = {
      {"nothing", [](std::vector<Square>&) {}, {}, 0},
      {"one item moves", [](std::vector<Square>& s) { s[1].x += 5; }, {{100, 100, 145, 140}}, 60 * 60},
      {"one item recoloured", [](std::vector<Square>& s) { s[3].color = Color::FromRgb(0xff0000); },
       {{300, 500, 340, 540}}, 50 * 50},
      {"an item added in the middle", [](std::vector<Square>& s) { s.insert(s.begin() + 2, {250, 50, 20}); },
       {{250, 50, 270, 70}}, 30 * 30},
      {"an item removed", [](std::vector<Square>& s) { s.erase(s.begin() + 1); }, {{100, 100, 140, 140}}, 50 * 50},
      {"two far apart items change", [](std::vector<Square>& s) { s[0].y += 2; s[4].x -= 2; },
       {{10, 10, 50, 52}, {398, 800, 440, 840}}, 2 * 50 * 50},
  };
  // One FrameDiff serves all the cases, so a comparison must not depend on what an earlier one
  // left in it.
  FrameDiff diff;
  TextureChanges none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Square> next = SCENE;
    c.change(next);
    Damage damage;
    diff.Compare(ListOf(SCENE), ListOf(next), none, TARGET, damage);
    EXPECT_FALSE(damage.full);
    for (const PixelBox& box : c.mustCover) EXPECT_TRUE(Covers(damage, box));
    EXPECT_LE(Area(damage), c.mostArea);
    EXPECT_LE(damage.boxes.size(), FrameDiff::MAX_BOXES);
  }
}

TEST(FrameDiff, AChangedTextureDamagesWhatDrawsWithIt) {
  // Both lists have the same content, so damage can come only from the note that texture 1
  // changed, and only the third square draws with it.
  TextureChanges changes;
  changes.Note(1);
  FrameDiff diff;
  Damage damage;
  diff.Compare(ListOf(SCENE), ListOf(SCENE), changes, TARGET, damage);
  EXPECT_TRUE(Covers(damage, {200, 300, 240, 340}));
  EXPECT_LE(Area(damage), 50 * 50);
  changes.Forget();
  // The Damage still holds the first result here, so the check below needs Compare to replace it,
  // not add to it.
  diff.Compare(ListOf(SCENE), ListOf(SCENE), changes, TARGET, damage);
  EXPECT_TRUE(damage.Unchanged()) << "forgotten once shown";
}

// Twelve tiles of 180 * 240 in three columns and four rows fill the 540 * 960 target exactly. All
// keep their place and change colour, so no part of the target is left to save.
TEST(FrameDiff, ChangesAllOverTheScreenRedrawItAll) {
  std::vector<Square> before, after;
  for (int i = 0; i < 12; ++i) {
    before.push_back({static_cast<float>(i % 3) * 180.0f, static_cast<float>(i / 3) * 240.0f, 180.0f});
    after.push_back(before.back());
    after.back().color = Color::FromRgb(0x123456);
  }
  FrameDiff diff;
  Damage damage;
  diff.Compare(ListOf(before), ListOf(after), TextureChanges{}, TARGET, damage);
  EXPECT_TRUE(damage.full);
}

// The mark at 100 to 140 lies wholly inside the panel, which spans 50 to 250 both ways. Item order
// alone decides whether the panel hides it.
TEST(FrameDiff, ASolidItemDrawnOverAChangeHidesIt) {
  const Square panel{50, 50, 200, NO_TEXTURE, Color::FromRgb(0xffffff), true};
  const Square mark{100, 100, 40};
  struct Case {
    std::string name;
    std::vector<Square> before, after;
    std::vector<PixelBox> mustCover;
    int64_t mostArea;
  };
  auto moved = [](Square s, float dx) {
    s.x += dx;
    return s;
  };
  // In the half-out case the mark goes from x 230..270 to 240..280. The panel hides everything
  // left of 250, so 30 * 40 = 1200 pixels are left to redraw. The limit of 32 * 42 allows one
  // pixel of margin per side and is below the 50 * 40 the move touches without hiding.
  const std::vector<Case> cases = {
      {"under the panel", {mark, panel}, {moved(mark, 5), panel}, {}, 0},
      {"over the panel", {panel, mark}, {panel, moved(mark, 5)}, {{100, 100, 145, 140}}, 50 * 50},
      {"half out of the panel", {moved(mark, 130), panel}, {moved(mark, 140), panel}, {{250, 100, 280, 140}},
       32 * 42},
      {"the panel moves", {mark, panel}, {mark, moved(panel, 3)}, {{50, 50, 253, 250}}, 210 * 210},
  };
  FrameDiff diff;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Damage damage;
    diff.Compare(ListOf(c.before), ListOf(c.after), TextureChanges{}, TARGET, damage);
    EXPECT_FALSE(damage.full);
    for (const PixelBox& box : c.mustCover) EXPECT_TRUE(Covers(damage, box));
    EXPECT_LE(Area(damage), c.mostArea);
    // What is redrawn comes out as a full redraw would.
    SoftwareCanvas drawn(300, 300), full(300, 300);
    IncrementalCanvas frames(drawn);
    const Color clear = Color::FromRgb(0xf4efe6);
    // Each Draw gets a list of its own, so nothing one call does to its list can reach the other
    // canvas.
    DrawList first = ListOf(c.before), second = ListOf(c.after), whole = ListOf(c.after);
    frames.Draw(first, clear);
    // This draw goes over the pixels of the first frame, so a box that is too small leaves stale
    // pixels behind and the comparison with the full redraw fails. The match is byte for byte,
    // with no tolerance.
    frames.Draw(second, clear);
    full.Draw(whole, clear);
    EXPECT_EQ(std::memcmp(drawn.Pixels(), full.Pixels(), 300 * 300 * 4), 0);
  }
}

TEST(IncrementalCanvas, AnUnchangedFrameDrawsNothingAndARedrawAllDrawsEverything) {
  SoftwareCanvas canvas(540, 960);
  IncrementalCanvas frames(canvas);
  const Color clear = Color::FromRgb(0xf4efe6);
  DrawList first = ListOf(SCENE);
  EXPECT_TRUE(frames.Draw(first, clear).full) << "the first frame";
  DrawList same = ListOf(SCENE);
  EXPECT_TRUE(frames.Draw(same, clear).Unchanged());
  DrawList again = ListOf(SCENE);
  // The list has the same content as the one before, so this call is the only reason for the next
  // frame to be full.
  frames.RedrawAll();
  EXPECT_TRUE(frames.Draw(again, clear).full) << "after an expose or a resize";
  DrawList newClear = ListOf(SCENE);
  EXPECT_TRUE(frames.Draw(newClear, Color::FromRgb(0x000000)).full) << "a new background colour";
}

}  // namespace
}  // namespace inkleap
