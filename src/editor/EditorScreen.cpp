/*
 * Builds the editor's on-screen interface once and then keeps it in step with the LevelEditor,
 * which does the actual work: buttons call into it, and Refresh reads its state back. Create makes
 * the parts under one root that starts hidden; ShowEditing, ShowTesting and HideAll then switch
 * them on and off. The editor pointer and palette_ must be set before the parts are built, because
 * the build methods use both. Parts are kept in handles that are checked before use. ViewPixels
 * tells the pointer code which part of the screen is left for the level.
 */
#include "editor/EditorScreen.h"

#include <algorithm>

#include "editor/FieldTable.h"
#include "editor/LevelEditor.h"
#include "editor/LevelSchematic.h"
#include "editor/ObjectGeometry.h"
#include "editor/TextField.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

namespace inkleap {

namespace {

constexpr Color BAR = Color::FromRgb(0xFFFFFF);
constexpr Color ARMED = Color::FromRgb(0xFFE9A8);
constexpr Color TILE = Color::FromRgb(0xF1F2F7);
constexpr float TOOL_LABEL = 11.0f;
constexpr float BUBBLE_WIDTH = 230.0f;

// A rect stretched along the top or bottom edge of `parent`, `height` units tall, `offset` in.
GameObject& AddBand(GameObject& parent, const std::string& name, bool top, float height, float offset) {
  GameObject& band = CreateUiObject(parent, name);
  RectTransform& rect = *band.GetComponent<RectTransform>();
  rect.SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
  // The pivot lies on the same edge as the anchors, so the band grows inwards from it. Canvas y
  // runs up, so at the top the offset has to be negative to go inwards.
  rect.SetPivot({0.5f, top ? 1.0f : 0.0f});
  rect.SetAnchoredPosition({0, top ? -offset : offset});
  rect.SetSizeDelta({0, height});
  return band;
}

Image& AddFlat(GameObject& object, Color color, bool catches = true) {
  Image& image = object.AddComponent<Image>();
  image.SetColor(color);
  image.SetRaycastTarget(catches);
  return image;
}

// A level of one object of `kind`, seen close up: the palette tile's picture.
LevelFile TileLevel(PlaceKind kind) {
  LevelFile level;
  (void)PlaceObject(level, kind, {0, 0});
  // A rope gets two nodes of its own here, which gives the tile a slanted line. It replaces the
  // last object, so it relies on PlaceObject having just put the rope there.
  if (kind == PlaceKind::Rope) level.content.objects.back() = RopeDef{.nodes = {{0, 0.5f}, {0.3f, -0.5f}}};
  return level;
}

// The square a tile shows, centred on the object and 1.25 times its longer side: 2 by 1 gives a
// side of 2.5. Small objects count as 0.6, which gives 0.75, so a single point still has a region.
// The level must hold an object with a non-empty outline, because the first of each is taken
// unchecked.
Rect TileRegion(const LevelFile& level) {
  const ObjectRef ref = AllObjects(level).front();
  std::vector<Vec2> outline = WorldOutline(ShapeOf(level, ref));
  Vec2 lo = outline.front(), hi = lo;
  for (Vec2 p : outline) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const float side = std::max({hi.x - lo.x, hi.y - lo.y, 0.6f}) * 1.25f;
  const Vec2 c = (lo + hi) * 0.5f;
  return {c.x - side * 0.5f, c.y - side * 0.5f, side, side};
}

}  // namespace

ButtonLook LabelLook(Color face, Color lip, std::string label, Color content, float labelSize, float corner) {
  ButtonLook look;
  look.face = face;
  look.lip = lip;
  look.label = std::move(label);
  look.content = content;
  look.labelSize = labelSize;
  look.corner = corner;
  return look;
}

EditorScreen& EditorScreen::Create(Canvas& canvas, LevelEditor& editor) {
  canvas.SetMatchWidthOrHeight(1.0f);
  EditorScreen& screen = canvas.GetGameObject().AddComponent<EditorScreen>();
  screen.editor = &editor;
  screen.palette_ = LoadHudPalette();
  GameObject& root = AddFill(canvas.GetGameObject(), "LevelEditorScreen");
  screen.root_ = &root;
  screen.BuildToolbar(root);
  screen.BuildPalette(root);
  screen.BuildStatus(root);
  screen.BuildPanel(root);
  screen.BuildTestBar(root);
  // Anchored and pivoted at the bottom left, so PlaceFaultBubble can set its position straight in
  // canvas units.
  GameObject& bubble = AddRect(root, "FaultBubble", {0, 0}, {0, 0}, {0, 0}, {BUBBLE_WIDTH, 60});
  AddRounded(bubble, screen.palette_.danger, 10.0f);
  Text& bubbleText = AddLabel(bubble, "Text", "", {.size = 12, .color = Color::White(), .horizontal = HorizontalAlign::Left});
  bubbleText.GetRectTransform().Stretch(7.0f);
  bubbleText.SetWrap(true);
  bubbleText.SetBestFit(true, 8.0f);
  screen.bubble_ = &bubble;
  screen.bubbleText_ = &bubbleText;
  // Both start switched off: the root waits for ShowEditing or ShowTesting, the bubble for a
  // problem that has an object.
  bubble.SetActive(false);
  root.SetActive(false);
  return screen;
}

// Here x is the middle of the tool's column, not its left edge. The label is a text of its own
// below the button and shrinks to fit, down to size 7, so a long one stays within its column.
Button& EditorScreen::ToolButton(GameObject& parent, const std::string& name, const std::string& icon,
                                 const std::string& label, float x, float width) {
  ButtonLook look;
  look.face = palette_.secondary;
  look.lip = palette_.secondaryShadow;
  look.icon = icon;
  look.content = Color::White();
  look.corner = 10.0f;
  Button& button = AddLipButton(parent, name, look, {0, 1}, {0.5f, 1}, {x, -4}, {width - 6, 40});
  Text& text = AddPlacedLabel(parent, name + " label", label, {.size = TOOL_LABEL, .color = palette_.textDark},
                              {0, 1}, {0.5f, 1}, {x, -45}, {width, 14});
  text.SetBestFit(true, 7.0f);
  return button;
}

void EditorScreen::BuildToolbar(GameObject& root) {
  GameObject& bar = AddBand(root, "Toolbar", true, TOOLBAR_HEIGHT, 0);
  AddFlat(bar, BAR);
  toolbar_ = &bar;
  struct Tool {
    const char* name;
    const char* icon;
    const char* label;
    // A lambda without captures turns into a plain function pointer, which lets the table be a
    // constant; the editor is handed in at the click.
    void (*act)(LevelEditor&);
  };
  static constexpr Tool TOOLS[] = {
      {"New", "edit_new", "New", [](LevelEditor& e) { (void)e.Open("new"); }},
      {"Open", "edit_open", "Open", [](LevelEditor& e) { e.ShowOpenDialog(); }},
      {"Save", "edit_save", "Save", [](LevelEditor& e) { (void)e.Save(); }},
      {"SaveAs", "edit_save_as", "Save as", [](LevelEditor& e) { e.Screen()->ShowSaveAsDialog(); }},
      {"Undo", "edit_undo", "Undo", [](LevelEditor& e) { e.Undo(); }},
      {"Redo", "edit_redo", "Redo", [](LevelEditor& e) { e.Redo(); }},
      {"Copy", "edit_copy", "Copy", [](LevelEditor& e) { e.Copy(); }},
      {"Paste", "edit_paste", "Paste", [](LevelEditor& e) { e.Paste(); }},
      {"Delete", "edit_delete", "Delete", [](LevelEditor& e) { e.Delete(); }},
      {"Test", "play", "Test", [](LevelEditor& e) { (void)e.StartTest(); }},
      {"Grade", "edit_grade", "Grade", [](LevelEditor& e) { (void)e.Grade(); }},
      {"LevelSettings", "edit_level", "Level", [](LevelEditor& e) { e.ShowLevelSettings(); }},
      {"Close", "close", "Close", [](LevelEditor& e) { e.Close(); }},
  };
  // The tools share the reference width evenly, so another entry in the table makes the columns
  // narrower and needs no other change to the layout.
  const float width = Canvas::REFERENCE_RESOLUTION.x / static_cast<float>(std::size(TOOLS));
  float x = width * 0.5f;
  for (const Tool& tool : TOOLS) {
    Button& button = ToolButton(bar, tool.name, tool.icon, tool.label, x, width);
    LevelEditor* e = editor;
    const auto act = tool.act;
    button.AddOnClick([e, act] { act(*e); });
    const std::string name = tool.name;
    // Buttons are sorted into their handles by the table's names. A tool renamed there must be
    // renamed here too, or its handle stays empty and Refresh passes it over without a sign.
    if (name == "Copy" || name == "Delete") needsSelection_.emplace_back(&button);
    if (name == "Undo") undo_ = &button;
    if (name == "Redo") redo_ = &button;
    if (name == "Paste") paste_ = &button;
    if (name == "Save") save_ = &button;
    if (name == "Grade") grade_ = &button;
    x += width;
  }
}

void EditorScreen::BuildPalette(GameObject& root) {
  GameObject& strip = AddBand(root, "Palette", false, PALETTE_HEIGHT, 0);
  AddFlat(strip, BAR);
  palettePanel_ = &strip;
  // Two rows of 12 fill the strip, which gives room for 24 kinds; index 12 starts the second row.
  // A third row would fall below the strip.
  constexpr int COLUMNS = 12;
  const float width = Canvas::REFERENCE_RESOLUTION.x / COLUMNS;
  const float height = PALETTE_HEIGHT / 2;
  int i = 0;
  for (PlaceKind kind : PlaceKinds()) {
    const int column = i % COLUMNS, row = i / COLUMNS;
    GameObject& tile = AddRect(strip, "Place " + std::string(PlaceKindName(kind)), {0, 1}, {0, 1},
                               {column * width + 1.5f, -row * height - 2}, {width - 3, height - 4});
    Image& face = tile.AddComponent<Image>();
    face.SetSprite(Sprite::MakeRoundedRect({1, 1}, 8.0f));
    face.SetColor(TILE);
    Button& button = tile.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    GameObject& picture = AddRect(tile, "Picture", {0.5f, 1}, {0.5f, 1}, {0, -3}, {width - 10, height - 20});
    LevelThumbnail& thumb = picture.AddComponent<LevelThumbnail>();
    // Has to come before the region is set, because the region is measured on the level the
    // thumbnail then holds.
    thumb.Show(TileLevel(kind));
    thumb.region = TileRegion(thumb.level);
    thumb.background = Color::Clear();
    // The picture lies over its tile, so it takes no pointer hits and leaves the press to the
    // button.
    thumb.SetRaycastTarget(false);
    Text& label = AddPlacedLabel(tile, "Label", std::string(PlaceKindLabel(kind)), {.size = 10, .color = palette_.textDark},
                                 {0.5f, 0}, {0.5f, 0}, {0, 2}, {width - 4, 13});
    label.SetBestFit(true, 6.0f);
    LevelEditor* e = editor;
    button.AddOnClick([e, kind] { e->ArmPlacement(kind); });
    // The kind is kept beside its button so that Refresh can find the tile that is armed.
    paletteTiles_.emplace_back(&button, static_cast<int>(kind));
    ++i;
  }
}

void EditorScreen::BuildStatus(GameObject& root) {
  // Offset by the palette's height, so it sits right on top of the palette. ViewPixels adds the
  // same two heights for the lower edge of the view.
  GameObject& band = AddBand(root, "Status", false, STATUS_HEIGHT, PALETTE_HEIGHT);
  AddFlat(band, palette_.panelShadow);
  status_ = &band;
  Text& text = AddLabel(band, "StatusText", "", {.size = 13, .color = palette_.textDark, .horizontal = HorizontalAlign::Left});
  text.GetRectTransform().Stretch(6.0f);
  text.SetBestFit(true, 8.0f);
  statusText_ = &text;
}

void EditorScreen::BuildTestBar(GameObject& root) {
  // Takes the same bottom edge as the palette. They do not meet, because ShowEditing and
  // ShowTesting switch one on and the other off.
  GameObject& bar = AddBand(root, "TestBar", false, 96, 0);
  AddFlat(bar, BAR.WithAlpha(0.92f));
  testBar_ = &bar;
  Text& title = AddPlacedLabel(bar, "TestTitle", "Test play - Space goes back to editing",
                               {.size = 15, .color = palette_.textDark, .bold = true}, {0.5f, 1}, {0.5f, 1}, {0, -4},
                               {520, 22});
  testText_ = &title;
  Text& result = AddPlacedLabel(bar, "TestResult", "", {.size = 13, .color = palette_.textMuted}, {0.5f, 1}, {0.5f, 1},
                                {0, -26}, {520, 18});
  testResultText_ = &result;
  const ButtonLook keep = LabelLook(palette_.primary, palette_.primaryShadow, "Keep as hint", Color::White(), 15);
  // The three buttons are 160 wide and stand 170 apart, which leaves gaps of 10.
  Button& keepButton = AddLipButton(bar, "KeepHint", keep, {0.5f, 0}, {0.5f, 0}, {-170, 6}, {160, 42});
  const ButtonLook ink = LabelLook(palette_.secondary, palette_.secondaryShadow, "Set maxInk", Color::White(), 15);
  Button& inkButton = AddLipButton(bar, "InkFromHint", ink, {0.5f, 0}, {0.5f, 0}, {0, 6}, {160, 42});
  const ButtonLook back = LabelLook(palette_.quiet, palette_.quietShade, "Edit", palette_.textDark, 15);
  Button& backButton = AddLipButton(bar, "EndTest", back, {0.5f, 0}, {0.5f, 0}, {170, 6}, {160, 42});
  LevelEditor* e = editor;
  keepButton.AddOnClick([e] { (void)e->KeepHint(); });
  inkButton.AddOnClick([e] { (void)e->InkFromHint(); });
  backButton.AddOnClick([e] { e->EndTest(); });
  keepHint_ = &keepButton;
  inkFromHint_ = &inkButton;
  bar.SetActive(false);
}

// The fault bubble is not among the parts switched on here, since Refresh decides whether there is
// a problem to show. Clearing the key has the panel built anew even if the document is the same as
// before the test.
void EditorScreen::ShowEditing() {
  if (GameObject* root = root_.Get()) root->SetActive(true);
  for (const auto& part : {toolbar_, palettePanel_, status_, panel_}) {
    if (GameObject* o = part.Get()) o->SetActive(true);
  }
  if (GameObject* bar = testBar_.Get()) bar->SetActive(false);
  panelKey_.clear();
  Refresh();
}

// The bubble has to be hidden by hand, because Update stops placing it once the editor is no
// longer in editing mode.
void EditorScreen::ShowTesting() {
  CloseDialog();
  if (GameObject* root = root_.Get()) root->SetActive(true);
  for (const auto& part : {toolbar_, palettePanel_, status_, panel_, bubble_}) {
    if (GameObject* o = part.Get()) o->SetActive(false);
  }
  if (GameObject* bar = testBar_.Get()) bar->SetActive(true);
  ShowTestResult();
}

void EditorScreen::HideAll() {
  CloseDialog();
  if (GameObject* root = root_.Get()) root->SetActive(false);
}

void EditorScreen::ShowTestResult() {
  const auto& test = editor->LastTest();
  // Won implies that there is a test result, which is what allows the lines below to read it. A
  // result left from an earlier run does not count outside testing mode.
  const bool won = editor->GetMode() == LevelEditor::Mode::Testing && test && test->won;
  if (Text* text = testResultText_.Get()) {
    text->SetText(won ? "Won with " + std::to_string(test->medals) + " medals, ink " + InkText(test->inkLeft) +
                            " of " + std::to_string(test->maxInk) + " left"
                      : "Draw as a player would; R retries");
  }
  // A level won without drawing has no strokes to keep as a hint, though its ink can still be
  // used.
  if (Button* keep = keepHint_.Get()) keep->SetInteractable(won && !test->strokes.empty());
  if (Button* ink = inkFromHint_.Get()) ink->SetInteractable(won);
}

// The part of the screen left for the level, in screen pixels; HandlePointer accepts a press there
// and nowhere else. Without a canvas it is an empty rectangle.
Rect EditorScreen::ViewPixels() const {
  const Canvas* canvas = Canvas::RootOf(GetGameObject());
  if (!canvas) return {};
  const Vec2 size = canvas->Size();
  // The panel gets its own column if what remains is at least 0.9 times the height. On a canvas
  // 1000 units high, 900 must be left beside it; otherwise the view runs beneath the panel. A
  // hidden panel takes no room.
  float right = size.x;
  // On a wide screen the panel takes its own column; on a narrow one it lies over the level.
  if (panel_ && panel_->ActiveInHierarchy() && size.x - PANEL_WIDTH >= 0.9f * size.y) right -= PANEL_WIDTH;
  const Vec2 a = canvas->CanvasToScreen({0, size.y - TOOLBAR_HEIGHT});
  const Vec2 b = canvas->CanvasToScreen({right, PALETTE_HEIGHT + STATUS_HEIGHT});
  // Converting to the screen may swap which corner is the lower one, so the rectangle is built
  // from the smaller coordinates and absolute sizes.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool EditorScreen::IsOverUi(Vec2 pixels) const { return IsPointerOverUi(GetScene(), pixels); }

// Panning moves the view without a Refresh, so the bubble is placed again on each update to stay
// with its object.
void EditorScreen::Update() {
  if (!editor || editor->GetMode() != LevelEditor::Mode::Editing) return;
  PlaceFaultBubble();
}

void EditorScreen::PlaceFaultBubble() {
  GameObject* bubble = bubble_.Get();
  if (!bubble) return;
  const auto& problem = editor->Document().Problem();
  const LevelFile& level = editor->Document().Level();
  // A problem without an object has no place to point at and shows in the status line instead. An
  // open dialog hides the bubble too.
  const bool show = problem && problem->object && Exists(level, *problem->object) && !DialogOpen();
  bubble->SetActive(show);
  if (!show) return;
  if (Text* text = bubbleText_.Get()) text->SetText(problem->path + ": " + problem->message);
  const Canvas* canvas = Canvas::RootOf(GetGameObject());
  if (!canvas) return;
  // Beside the object, kept on the screen.
  const std::vector<Vec2> outline = WorldOutline(ShapeOf(level, *problem->object));
  Vec2 top = outline.empty() ? Vec2{} : outline.front();
  // Finds the highest point of the outline; of several equally high, the first one stays.
  for (Vec2 p : outline) top = p.y > top.y ? p : top;
  const Vec2 at = canvas->ScreenToCanvas(editor->LevelToScreen(top));
  const Vec2 size = canvas->Size();
  // Centred over the point but kept 4 units from the sides. On a canvas 800 wide the left edge may
  // go up to 800 - 230 - 4 = 566, so a point at 700 gives 585, cut to 566. The clamp needs its
  // lower bound not above the upper, so the canvas must be at least 238 wide.
  const float x = std::clamp(at.x - BUBBLE_WIDTH * 0.5f, 4.0f, size.x - BUBBLE_WIDTH - 4.0f);
  // The bubble is 60 high, so 64 leaves 4 units below the toolbar.
  const float y = std::clamp(at.y + 8.0f, PALETTE_HEIGHT + STATUS_HEIGHT + 4.0f, size.y - TOOLBAR_HEIGHT - 64.0f);
  bubble->GetComponent<RectTransform>()->SetAnchoredPosition({x, y});
}

// Can be called after any change: it sets texts, colours and button states, and the costly part,
// the panel's rows, stops early by its key when nothing there changed. Does nothing while no level
// is open.
void EditorScreen::Refresh() {
  if (!editor || !editor->IsOpen()) return;
  const LevelDocument& document = editor->Document();
  if (Text* text = statusText_.Get()) {
    std::string line = editor->Status();
    // The check's verdict is added in both cases, with the separator put in when there is a status
    // text before it.
    if (const auto& problem = document.Problem()) {
      line += (line.empty() ? "" : "  |  ") + std::string("check: ") + problem->path + ": " + problem->message;
    } else {
      line += (line.empty() ? "" : "  |  ") + std::string("the level passes the loader's checks");
    }
    text->SetText(line);
  }
  if (Button* b = undo_.Get()) b->SetInteractable(document.CanUndo());
  if (Button* b = redo_.Get()) b->SetInteractable(document.CanRedo());
  for (const Handle<Button>& b : needsSelection_) {
    if (Button* button = b.Get()) button->SetInteractable(!editor->Selection().empty());
  }
  // Without a file there is nowhere to save to, so such a level has to go through Save as.
  if (Button* b = save_.Get()) b->SetInteractable(!document.File().empty());
  if (Button* b = grade_.Get()) b->SetInteractable(!editor->Settings().simulator.empty());
  for (const auto& [handle, kind] : paletteTiles_) {
    Button* tile = handle.Get();
    if (!tile) continue;
    // Each tile is coloured anew, so the one armed before goes back to plain without being
    // remembered. With nothing pending, no tile is lit.
    const bool armed = editor->PendingKind() && static_cast<int>(*editor->PendingKind()) == kind;
    if (Image* face = tile->GetGameObject().GetComponent<Image>()) face->SetColor(armed ? ARMED : TILE);
  }
  RebuildPanelRows();
  PlaceFaultBubble();
}

}  // namespace inkleap
