// Edits that add and remove objects keep the level's references right; faults are found on their
// objects; fields read and write the format's values; names and budgets follow their rules.

#include <gtest/gtest.h>

#include "editor/FieldTable.h"
#include "editor/GradeRun.h"
#include "editor/HintRecording.h"
#include "editor/LevelDocument.h"
#include "editor/ObjectEdits.h"
#include "editor/ObjectGeometry.h"
#include "editor/ObjectKinds.h"
#include "editor/PlayerLevels.h"
#include "editor/PreviewLevel.h"
#include "editor/Snapping.h"

namespace inkleap {
namespace {

// The objects are a door at 0, the button at 1, a door at 2 and the rope at 3. The button's doors
// are indices into this same list, and the rope hangs on star box 1, so removing an earlier entry
// has to shift both kinds of reference.
LevelFile DoorsAndRope() {
  LevelFile level = BlankLevel();
  LevelContent& c = level.content;
  c.starBoxes = {StarBoxDef{}, StarBoxDef{}};
  c.objects = {LockDoorDef{}, DoorButtonDef{.doors = {0, 2}}, LockDoorDef{},
               RopeDef{.below = BodyRefDef{BodyRefDef::Holder::StarBox, 1}, .belowHinge = HingeDef{}}};
  return level;
}

// A removal must drop references to what is gone and lower those that pointed past it. With door 0
// removed, doors {0, 2} become {1}: the 0 disappears and the old 2 is now at 1. Star boxes are
// counted in their own list, so removing one leaves the doors as they are.
TEST(EditorEdits, RemovingKeepsReferencesRight) {
  struct Case {
    const char* what;
    std::vector<ObjectRef> removed;
    std::vector<int> doors;       // the button's doors afterwards
    std::optional<int> ropeBox;   // the rope's star box afterwards
  };
  const Case cases[] = {
      {"a door before the other", {{Holder::Object, 0}}, {1}, 1},
      {"the door after the button", {{Holder::Object, 2}}, {0}, 1},
      {"a star box before the rope's", {{Holder::StarBox, 0}}, {0, 2}, 0},
      {"the rope's own star box", {{Holder::StarBox, 1}}, {0, 2}, std::nullopt},
  };
  for (const Case& c : cases) {
    LevelFile level = DoorsAndRope();
    RemoveObjects(level, c.removed);
    const auto& objects = level.content.objects;
    // The button and the rope are found by type because a removal may move them: without door 0
    // the button sits at 0 instead of 1.
    const auto button = std::find_if(objects.begin(), objects.end(),
                                     [](const auto& o) { return std::holds_alternative<DoorButtonDef>(o); });
    const auto rope = std::find_if(objects.begin(), objects.end(),
                                   [](const auto& o) { return std::holds_alternative<RopeDef>(o); });
    ASSERT_NE(button, objects.end()) << c.what;
    EXPECT_EQ(std::get<DoorButtonDef>(*button).doors, c.doors) << c.what;
    const RopeDef& r = std::get<RopeDef>(*rope);
    EXPECT_EQ(r.below ? std::optional<int>(r.below->index) : std::nullopt, c.ropeBox) << c.what;
    // The hinge is only meaningful together with the body it joins, so both have to go when the
    // rope's own star box is removed.
    EXPECT_EQ(r.belowHinge.has_value(), c.ropeBox.has_value()) << c.what << ": a hinge needs its body";
  }
}

TEST(EditorEdits, HintLinesAreNumberedAgain) {
  LevelFile level = BlankLevel();
  level.content.hints = {HintLineDef{1, false, {{0, 0}, {1, 0}}}, HintLineDef{2, false, {{0, 1}, {1, 1}}},
                         HintLineDef{3, true, {{0, 2}, {1, 2}}}};
  RemoveObjects(level, {{Holder::Hint, 0}});
  ASSERT_EQ(level.content.hints.size(), 2u);
  EXPECT_EQ(level.content.hints[0].number, 1);
  EXPECT_EQ(level.content.hints[1].number, 2);
  EXPECT_TRUE(level.content.hints[1].isTutorial);
}

// A pasted button's references are rewritten only where the door was copied along with it. The
// level has four objects, so the pasted door lands at 4 and the button at 5. The button's doors
// {0, 2} become {4, 2}, as door 2 was not on the clipboard.
TEST(EditorEdits, PastedButtonWorksThePastedDoor) {
  LevelFile level = DoorsAndRope();
  // The button with its first door: the copy works the copied door; alone it works the same doors.
  const Clipboard both = CopyObjects(level, {{Holder::Object, 0}, {Holder::Object, 1}});
  const std::vector<ObjectRef> pasted = PasteObjects(level, both, {1, 0});
  ASSERT_EQ(pasted.size(), 2u);
  EXPECT_EQ(std::get<DoorButtonDef>(level.content.objects[5]).doors, (std::vector<int>{4, 2}));
  EXPECT_EQ(std::get<LockDoorDef>(level.content.objects[4]).position, (Vec2{1, 0}));
  // Now the button is copied without any door, so its references must stay {0, 2} and not be
  // dropped or shifted.
  const Clipboard alone = CopyObjects(level, {{Holder::Object, 1}});
  PasteObjects(level, alone, {0, 1});
  EXPECT_EQ(std::get<DoorButtonDef>(level.content.objects.back()).doors, (std::vector<int>{0, 2}));
}

// Path corners are kept in level coordinates, not relative to the platform. Moving the platform by
// (0.5, 0.5) therefore has to carry the corner from (1, 0) to (1.5, 0.5) as well, or the route
// would change its shape.
TEST(EditorEdits, MovingTakesWhatBelongsToTheObject) {
  LevelFile level = BlankLevel();
  const ObjectRef platform = PlaceObject(level, PlaceKind::MoveablePlatform, {0, 0}).Value();
  std::get<MoveablePlatformDef>(level.content.objects[0]).path = MovePathDef{{{1, 0}}};
  const ObjectRef area = PlaceObject(level, PlaceKind::DrawArea, {0, 2}).Value();
  MoveObject(level, platform, {0.5f, 0.5f});
  MoveObject(level, area, {1, 0});
  const auto& moved = std::get<MoveablePlatformDef>(level.content.objects[0]);
  EXPECT_EQ(moved.position, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(moved.path->points.front(), (Vec2{1.5f, 0.5f})) << "the path's corners go with the platform";
  // The area was placed around x = 0 and reached from -1 to 1. A move by 1 must shift both edges
  // and keep the width of 2.
  EXPECT_FLOAT_EQ(level.content.drawAreas[0].bounds.left, 0.0f);
  EXPECT_FLOAT_EQ(level.content.drawAreas[0].bounds.right, 2.0f);
}

// Spoils one value at a time in a level known to pass, then checks that the problem names the
// right object and field. The editor can only lead the user to a fault if both are right.
TEST(EditorChecks, FaultsLandOnTheirObjects) {
  struct Case {
    const char* what;
    void (*spoil)(LevelFile&);
    // Empty when the fault lies in the level's own settings and there is no object to point at.
    std::optional<ObjectRef> object;
    std::string field;
  };
  const Case cases[] = {
      {"a value over its limit", [](LevelFile& l) { std::get<BoxShape>(l.content.blocks[0].shape).size = {200, 1}; },
       ObjectRef{Holder::Block, 0}, "shape.size"},
      {"an empty polygon", [](LevelFile& l) { l.content.scenery[0].points.clear(); }, ObjectRef{Holder::Ground, 0}, "points"},
      {"a level setting", [](LevelFile& l) { l.maxInk = 0; }, std::nullopt, "maxInk"},
  };
  for (const Case& c : cases) {
    LevelFile level = BlankLevel();
    // The description and the four placed objects bring the blank level to a state that passes the
    // check. Any problem found afterwards therefore comes from the spoil function alone.
    level.description = "a test";
    ASSERT_TRUE(PlaceObject(level, PlaceKind::DrawArea, {0, 2}));
    ASSERT_TRUE(PlaceObject(level, PlaceKind::Ground, {0, -4}));
    ASSERT_TRUE(PlaceObject(level, PlaceKind::Block, {0, -3}));
    ASSERT_TRUE(PlaceObject(level, PlaceKind::Star, {0, -2}));
    ASSERT_FALSE(CheckLevel(level, false)) << "the level passes before it is spoilt";
    c.spoil(level);
    const std::optional<LevelProblem> problem = CheckLevel(level, false);
    ASSERT_TRUE(problem) << c.what;
    EXPECT_EQ(problem->object, c.object) << c.what << ": " << problem->path;
    EXPECT_EQ(problem->field, c.field) << c.what << ": " << problem->path;
    EXPECT_FALSE(problem->message.empty());
  }
}

// A path splits into a holder, an index and the field after it. The collector has no index in its
// path and counts as 0, and a path that ends at the object gives an empty field. Without a
// readable index on a list there is no object at all.
TEST(EditorChecks, PathsNameTheirObjects) {
  EXPECT_EQ(TargetOfPath("content.stars[2].position")->ref, (ObjectRef{Holder::Star, 2}));
  EXPECT_EQ(TargetOfPath("content.stars[2].position")->field, "position");
  EXPECT_EQ(TargetOfPath("content.collector.size")->ref, (ObjectRef{Holder::Collector, 0}));
  EXPECT_EQ(TargetOfPath("content.objects[11]")->field, "");
  EXPECT_FALSE(TargetOfPath("content.drawAreas")) << "the holder is no object";
  EXPECT_FALSE(TargetOfPath("goal.totalStar"));
  EXPECT_FALSE(TargetOfPath("content.stars[x]"));
}

// Every field is set from text, as typed by the user, and set reports whether the text was
// accepted. Refused text must be told apart from accepted text, so words that are no number or no
// name of the enum are tried as well.
TEST(EditorFields, ReadAndWriteTheFormatsValues) {
  LevelFile level = BlankLevel();
  const ObjectRef block = PlaceObject(level, PlaceKind::Block, {0, 0}).Value();
  std::vector<FieldSpec> fields = ObjectFields(level, block);
  ASSERT_TRUE(FindField(fields, "position.x")->set(level, "1.5"));
  ASSERT_TRUE(FindField(fields, "type")->set(level, "Blue"));
  ASSERT_TRUE(FindField(fields, "shape.kind")->set(level, "Circle"));
  EXPECT_FALSE(FindField(fields, "material")->set(level, "Stone")) << "not a BlockMaterial";
  EXPECT_FALSE(FindField(fields, "density")->set(level, "heavy"));
  const BlockDef& b = level.content.blocks[0];
  EXPECT_EQ(b.position.x, 1.5f);
  EXPECT_EQ(b.type, BlockType::Blue);
  // Changing the kind converts the shape instead of resetting it: the placed box is 0.6 wide, so
  // the radius becomes 0.3.
  EXPECT_FLOAT_EQ(std::get<CircleShape>(b.shape).radius, 0.3f) << "a 0.6 box becomes a circle as wide";
  // The rows depend on the shape the block has at the moment of the call, so the list is built
  // again after the change of kind. The old list still describes a box.
  fields = ObjectFields(level, block);
  EXPECT_TRUE(FindField(fields, "shape.radius"));
  EXPECT_FALSE(FindField(fields, "shape.size.x")) << "only the rows of the shape it has";
  // The two forms of limit read differently: density excludes its lower end 0, while maxInk
  // further down includes both ends.
  EXPECT_EQ(FindField(fields, "density")->LimitText(), "0 < x <= 10000");
  EXPECT_EQ(FindField(fields, "type")->choices.size(), 39u);

  std::vector<FieldSpec> settings = LevelFields(level);
  EXPECT_EQ(FindField(settings, "maxInk")->LimitText(), "1 to 1000");
  // Setting the mode swaps the goal for another type with other fields. The settings are read
  // again below because goal.type has to be looked up for the new goal.
  ASSERT_TRUE(FindField(settings, "goal.mode")->set(level, "2"));
  EXPECT_TRUE(std::holds_alternative<Mode2Goal>(level.goal));
  settings = LevelFields(level);
  EXPECT_TRUE(FindField(settings, "goal.type"));
  EXPECT_TRUE(FindField(settings, "levelHeight")->set(level, ""));
  EXPECT_FALSE(level.levelHeight) << "an optional setting left empty is absent";
}

// A point snapped to the grid reads as its tenths, in the properties panel and in the file.
TEST(EditorRules, GridPointsReadAsTheirTenths) {
  // Covers -6.0 to 6.0 in steps of a tenth. Each click is 0.03 past the grid point, so for tenths
  // = 3 a click at 0.33 must snap back and read as 0.3.
  for (int tenths = -60; tenths <= 60; ++tenths) {
    const float clicked = static_cast<float>(tenths) * 0.1f + 0.03f;
    // The expected value is divided as a double and rounded to float once. 0.1f is not exactly a
    // tenth, and multiplying by it could give a neighbouring float that reads as a long row of
    // digits.
    EXPECT_EQ(NumberText(Snap(clicked)), NumberText(static_cast<float>(tenths / 10.0))) << tenths;
  }
}

// Small amounts of ink share the lowest budget, 5 for both 0.2 and 1.0. At the other end 400 gives
// 1000, the highest value the maxInk field accepts.
TEST(EditorRules, BudgetFromTheWinningInk) {
  const std::pair<float, int> cases[] = {{0.2f, 5}, {1.0f, 5}, {2.2f, 8}, {3.0f, 11}, {400.0f, 1000}};
  for (const auto& [ink, budget] : cases) EXPECT_EQ(BudgetForInk(ink), budget) << ink;
}

TEST(EditorRules, HintLinesFromWinningStrokes) {
  const std::vector<HintLineDef> previous{HintLineDef{1, true, {{0, 0}, {1, 0}}}};
  const std::vector<HintLineDef> lines = HintLinesFromStrokes({{{0, 0}}, {{0, 1}, {1, 1}}, {{0, 2}, {1, 2}}}, previous);
  ASSERT_EQ(lines.size(), 2u) << "a tap is no line";
  EXPECT_EQ(lines[0].number, 1);
  EXPECT_TRUE(lines[0].isTutorial) << "the first line keeps the tutorial hand of the line it replaces";
  EXPECT_EQ(lines[1].number, 2);
  EXPECT_FALSE(lines[1].isTutorial);
}

// Spaces are allowed inside a name but not at its ends, and separators or a leading dot are
// refused. The two long names mark the limit: 40 characters pass and 41 do not.
TEST(EditorRules, LevelNamesStayInTheirFolder) {
  const std::pair<const char*, bool> cases[] = {
      {"my level_2-b", true}, {"", false}, {"../escape", false}, {"a/b", false}, {" lead", false},
      {"trail ", false},      {".hidden", false}, {"1234567890123456789012345678901234567890", true},
      {"12345678901234567890123456789012345678901", false}};
  for (const auto& [name, ok] : cases) EXPECT_EQ(static_cast<bool>(CheckLevelName(name)), ok) << '"' << name << '"';
}

}  // namespace
}  // namespace inkleap

namespace inkleap {
namespace {

// Turns the grader's one-line JSON into readable text. A line can join separate parts of the
// input: "7 of 8" comes from the sturdy figures, but its "(pass)" comes from the gates, just as
// the failed shortcut gate is shown beside the solver's win.
TEST(EditorGrade, FiguresOfTheGradersLine) {
  const Result<std::string> figures = GradeFigures(
      R"({"level":"x","hint":{"won":true,"medals":3,"ink":1.4,"maxInk":5},"unthinking":{"tries":240,"wins":3,)"
      R"("threeMedalWins":0},"singleTouchWins":false,"solver":{"won":true,"ink":0.35,"maxInk":5,"medals":3,)"
      R"("strokes":[[[0.2,2.1],[0.3,2.2]]]},"sturdy":{"wins":7,"of":8},"gates":{"hint":true,"luck":true,)"
      R"("medals":true,"touch":true,"shortcut":false,"sturdy":true},"pass":false,"seconds":21.5})");
  ASSERT_TRUE(figures);
  EXPECT_NE(figures.Value().find("unthinking strokes: 3 wins of 240"), std::string::npos) << figures.Value();
  EXPECT_NE(figures.Value().find("sturdy: 7 of 8 (pass)"), std::string::npos) << figures.Value();
  EXPECT_NE(figures.Value().find("cheapest win found: ink 0.35 of 5, 3 medals (shortcut FAIL)"), std::string::npos)
      << figures.Value();
  EXPECT_EQ(figures.Value().find("[["), std::string::npos) << "the solver's strokes are no figure to read";
  EXPECT_NE(figures.Value().find("some gate fails"), std::string::npos) << figures.Value();
  // Text that is not JSON, such as a plain failure message, must come back as an error and not as
  // empty figures.
  EXPECT_FALSE(GradeFigures("normal/1 FAILED: no hint lines"));
}

}  // namespace
}  // namespace inkleap

namespace inkleap {
namespace {

// The picture of a level being built keeps every object the game can build, whatever the level
// still lacks (here: an idea, a way to collect the ghost, the goal's star boxes).
TEST(EditorPreview, KeepsWhatTheGameCanBuild) {
  LevelFile level = BlankLevel();
  level.goal = Mode3Goal{2};
  (void)PlaceObject(level, PlaceKind::Ghost, {0, 1});
  (void)PlaceObject(level, PlaceKind::StarBox, {0, -1});
  (void)PlaceObject(level, PlaceKind::Block, {1, 0});
  level.content.blocks[0].density = -1;  // refused: left out of the picture
  const LevelFile part = BuildablePart(level);
  EXPECT_EQ(part.content.stars.size(), 1u);
  EXPECT_EQ(part.content.starBoxes.size(), 1u);
  EXPECT_TRUE(part.content.blocks.empty());
  EXPECT_TRUE(part.content.drawAreas.empty()) << "the stand-ins of the checks are gone again";
  // The picture may still have a problem, since the level is unfinished, but that problem must not
  // point at an object: every object that is kept has to be acceptable on its own.
  EXPECT_FALSE(CheckLevel(part, false).has_value() && CheckLevel(part, false)->object.has_value());
}

}  // namespace
}  // namespace inkleap
