// The editor's dialogs: open (the player's levels as a grid of thumbnails, each to edit or play,
// and any catalogue level by name), save as (a name among the player's levels), unsaved changes
// before the editor closes, and a message (the grader's figures).

#include <algorithm>

#include "editor/EditorScreen.h"
#include "editor/LevelEditor.h"
#include "editor/LevelSchematic.h"
#include "editor/PlayerLevels.h"
#include "editor/TextField.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/format/LevelFileIO.h"

namespace inkleap {

namespace {

// Six cells to a page. Across, 3 * 150 plus two gaps of 8 is 466, which fits the open dialog's
// width of 500; a larger grid or cell needs a larger card too.
constexpr int GRID_COLUMNS = 3;
constexpr int GRID_ROWS = 2;
constexpr Vec2 CELL{150, 222};

// Adds a button in the primary or the quiet look, placed by its centre relative to `anchor`. In
// each dialog here the button that merely dismisses it is named "CloseDialog", whatever its label
// says.
Button& DialogButton(GameObject& parent, const std::string& name, const std::string& label, const HudPalette& palette,
                     bool primary, Vec2 anchor, Vec2 position, Vec2 size = {140, 44}) {
  const ButtonLook look = primary ? LabelLook(palette.primary, palette.primaryShadow, label, Color::White(), 16)
                                  : LabelLook(palette.quiet, palette.quietShade, label, palette.textDark, 16);
  return AddLipButton(parent, name, look, anchor, {0.5f, 0.5f}, position, size);
}

}  // namespace

// Replaces whatever dialog is open and returns the card for the caller to fill. The order matters:
// CloseDialog first drops unfinished text in the old dialog's own field, and only then does
// CommitFocused keep what was being typed elsewhere in the editor. The other way round, opening a
// dialog could commit the name field of the one being replaced.
GameObject& EditorScreen::NewDialog(const std::string& name, Vec2 size) {
  CloseDialog();
  TextField::CommitFocused();
  GameObject& dialog = AddFill(*root_.Get(), name);
  Image& backdrop = dialog.AddComponent<Image>();
  backdrop.SetColor(palette_.overlay.WithAlpha(BACKDROP_ALPHA));
  // The backdrop fills the root and takes the pointer, so clicks beside the card don't reach the
  // editor beneath. It has no click handler, so such a click doesn't dismiss the dialog either.
  backdrop.SetRaycastTarget(true);
  GameObject& card = AddRect(dialog, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  AddRounded(card, palette_.panel, 18.0f).SetRaycastTarget(true);
  // The handle is to the backdrop, the card's parent, so closing removes both together.
  dialog_ = &dialog;
  if (GameObject* bubble = bubble_.Get()) bubble->SetActive(false);
  return card;
}

bool EditorScreen::DialogOpen() const { return static_cast<bool>(dialog_); }

// Does nothing harmful when no dialog is open, so callers needn't check first. The focused field
// is cancelled only if its scene path begins with the dialog's path; a field outside the dialog
// keeps its focus and its text.
void EditorScreen::CloseDialog() {
  if (TextField* f = TextField::Focused(); f && dialog_ && f->GetGameObject().Path().starts_with(dialog_->Path())) {
    TextField::CancelFocused();
  }
  if (GameObject* dialog = dialog_.Get()) {
    // Deactivating first hides the dialog at once, whenever Destroy takes effect.
    dialog->SetActive(false);
    GetScene().Destroy(*dialog);
  }
  dialog_ = nullptr;
}

void EditorScreen::ShowMessage(const std::string& title, const std::string& body) {
  GameObject& card = NewDialog("EditorMessage", {440, 380});
  AddPlacedLabel(card, "Title", title, {.size = 22, .color = palette_.textDark, .face = FontFace::Heading, .bold = true},
                 {0.5f, 1}, {0.5f, 1}, {0, -16}, {400, 32});
  Text& text = AddPlacedLabel(card, "Body", body, {.size = 14, .color = palette_.textDark, .horizontal = HorizontalAlign::Left,
                                                  .vertical = VerticalAlign::Top},
                              {0.5f, 1}, {0.5f, 1}, {0, -56}, {400, 250});
  // A long body wraps and then shrinks, down to size 8, to stay inside its 400 by 250 box above
  // the button.
  text.SetWrap(true);
  text.SetBestFit(true, 8.0f);
  Button& ok = DialogButton(card, "CloseDialog", "OK", palette_, true, {0.5f, 0}, {0, 36});
  ok.AddOnClick([this] { CloseDialog(); });
}

void EditorScreen::ShowSaveAsDialog() {
  GameObject& card = NewDialog("SaveAsDialog", {440, 250});
  AddPlacedLabel(card, "Title", "Save as one of your levels", {.size = 20, .color = palette_.textDark, .face = FontFace::Heading,
                                                               .bold = true},
                 {0.5f, 1}, {0.5f, 1}, {0, -16}, {400, 30});
  AddPlacedLabel(card, "Hint", "Letters, digits, spaces, - and _", {.size = 12, .color = palette_.textMuted}, {0.5f, 1},
                 {0.5f, 1}, {0, -48}, {400, 18});
  GameObject& box = AddRect(card, "NameBox", {0.5f, 1}, {0.5f, 1}, {0, -74}, {360, 44});
  TextField& name = AddTextField(box, "LevelName", 18.0f);
  const std::filesystem::path folder = MyLevelsFolder(editor->Settings().dataDir);
  // An unsaved level or one from the catalogue gets a name not yet taken in the player's folder. A
  // level that already has a file of its own is offered its present name.
  const std::string suggested =
      editor->Document().File().empty() || editor->Document().InCatalogue() ? FreeLevelName(folder)
                                                                             : LevelNameOf(editor->Document().File());
  name.SetValue(suggested);
  name.Focus();
  LevelEditor* e = editor;
  // The callbacks hold a handle, not the reference, so one that runs after the field is gone finds
  // null and does nothing.
  const Handle<TextField> field(&name);
  const auto save = [e, field] {
    TextField* f = field.Get();
    if (!f) return;
    // Pressing the button can leave the field focused with text not yet committed, so that text is
    // read through Typed; otherwise the committed Value is current.
    const std::string typed = f->IsFocused() ? f->Typed() : f->Value();
    // The text is already in `typed`, so focus can be dropped. A field left focused could be
    // committed later and run this callback again through onCommit.
    TextField::CancelFocused();
    (void)e->SaveAs(typed);
  };
  name.onCommit = [save](const std::string&) { save(); };
  Button& ok = DialogButton(card, "SaveAsConfirm", "Save", palette_, true, {0.5f, 0}, {80, 40});
  ok.AddOnClick(save);
  Button& cancel = DialogButton(card, "CloseDialog", "Cancel", palette_, false, {0.5f, 0}, {-80, 40});
  cancel.AddOnClick([this] { CloseDialog(); });
}

void EditorScreen::ShowCloseDialog() {
  GameObject& card = NewDialog("UnsavedDialog", {460, 240});
  AddPlacedLabel(card, "Title", "Unsaved changes", {.size = 22, .color = palette_.textDark, .face = FontFace::Heading, .bold = true},
                 {0.5f, 1}, {0.5f, 1}, {0, -18}, {420, 32});
  AddPlacedLabel(card, "Body", "Save this level before the editor closes?", {.size = 15, .color = palette_.textDark},
                 {0.5f, 1}, {0.5f, 1}, {0, -62}, {420, 40});
  LevelEditor* e = editor;
  Button& save = DialogButton(card, "SaveAndClose", "Save", palette_, true, {0.5f, 0}, {150, 44}, {130, 44});
  save.AddOnClick([e] {
    // A level with no file needs a name first, so the save-as dialog takes this one's place. The
    // return matters: nothing has been saved yet at this point, so the editor must not close.
    if (e->Document().File().empty()) {
      e->Screen()->ShowSaveAsDialog();
      return;
    }
    // The editor closes only after a save that succeeded; a failed one leaves the dialog up with
    // the changes still there.
    if (e->Save()) e->Close(true);
  });
  Button& discard = DialogButton(card, "Discard", "Don't save", palette_, false, {0.5f, 0}, {0, 44}, {130, 44});
  discard.AddOnClick([e] { e->Close(true); });
  Button& cancel = DialogButton(card, "CloseDialog", "Cancel", palette_, false, {0.5f, 0}, {-150, 44}, {130, 44});
  cancel.AddOnClick([this] { CloseDialog(); });
}

// The page buttons come back through here as well, so each turn of the page builds a new dialog
// and lists the folder afresh.
void EditorScreen::ShowOpenDialog() {
  GameObject& card = NewDialog("OpenDialog", {500, 760});
  FillOpenDialog(card);
}

void EditorScreen::FillOpenDialog(GameObject& card) {
  AddPlacedLabel(card, "Title", "My levels", {.size = 24, .color = palette_.textDark, .face = FontFace::Heading, .bold = true},
                 {0.5f, 1}, {0.5f, 1}, {0, -14}, {460, 34});
  const std::filesystem::path folder = MyLevelsFolder(editor->Settings().dataDir);
  const std::vector<std::filesystem::path> files = ListMyLevels(folder);
  const int perPage = GRID_COLUMNS * GRID_ROWS;
  // Rounds up, with at least one page for an empty folder: 13 files give (13 + 5) / 6 = 3 pages, 6
  // files give 1.
  const int pages = std::max(1, (static_cast<int>(files.size()) + perPage - 1) / perPage);
  // The page buttons step openPage_ without checking it, so this is where it is brought into
  // range: Previous on the first page gives -1, which becomes 0. It also covers a list that has
  // grown shorter since the page was last shown.
  openPage_ = std::clamp(openPage_, 0, pages - 1);
  LevelEditor* e = editor;
  if (files.empty()) {
    AddPlacedLabel(card, "Empty", "No levels of your own yet: Save as keeps one here.",
                   {.size = 14, .color = palette_.textMuted}, {0.5f, 1}, {0.5f, 1}, {0, -200}, {440, 40});
  }
  for (int i = 0; i < perPage; ++i) {
    const size_t index = static_cast<size_t>(openPage_ * perPage + i);
    if (index >= files.size()) break;
    const std::filesystem::path file = files[index];
    const std::string name = LevelNameOf(file);
    // The column runs -1, 0, 1 about the card's centre and rows go down from -56. For i = 4,
    // column 1 and row 1 give x = 0 and y = -56 - 230 = -286.
    const float x = (static_cast<float>(i % GRID_COLUMNS) - 1.0f) * (CELL.x + 8);
    const float y = -56 - static_cast<float>(i / GRID_COLUMNS) * (CELL.y + 8);
    GameObject& cell = AddRect(card, "Level " + name, {0.5f, 1}, {0.5f, 1}, {x, y}, CELL);
    AddRounded(cell, palette_.quiet, 12.0f);
    GameObject& picture = AddRect(cell, "Thumbnail", {0.5f, 1}, {0.5f, 1}, {0, -6}, {CELL.x - 12, 128});
    LevelThumbnail& thumb = picture.AddComponent<LevelThumbnail>();
    thumb.SetRaycastTarget(false);
    // A file that fails to load still gets its cell, name and buttons; only the picture is left
    // without a level.
    if (Result<LevelFile> level = LoadLevelFile(file); level) thumb.Show(std::move(level).Value());
    Text& label = AddPlacedLabel(cell, "Name", name, {.size = 13, .color = palette_.textDark, .bold = true}, {0.5f, 1},
                                 {0.5f, 1}, {0, -138}, {CELL.x - 8, 20});
    label.SetBestFit(true, 8.0f);
    const std::string path = file.string();
    Button& edit = DialogButton(cell, "Edit " + name, "Edit", palette_, false, {0.5f, 0}, {-36, 28}, {66, 36});
    // The path is captured by value because the loop's variables are gone by the time of the
    // click. The dialog closes only if the level opened, so after a failure the player can choose
    // another.
    edit.AddOnClick([e, path] {
      if (e->Open(path)) e->Screen()->CloseDialog();
    });
    Button& play = DialogButton(cell, "Play " + name, "Play", palette_, true, {0.5f, 0}, {36, 28}, {66, 36});
    play.AddOnClick([e, path] {
      if (!e->Open(path)) return;
      // The dialog goes before the test starts, so it doesn't stay up over the running level.
      e->Screen()->CloseDialog();
      (void)e->StartTest();
    });
  }
  if (pages > 1) {
    Button& previous = DialogButton(card, "PreviousPage", "<", palette_, false, {0.5f, 0}, {-200, 200}, {48, 40});
    previous.AddOnClick([this] {
      --openPage_;
      ShowOpenDialog();
    });
    Button& next = DialogButton(card, "NextPage", ">", palette_, false, {0.5f, 0}, {200, 200}, {48, 40});
    next.AddOnClick([this] {
      ++openPage_;
      ShowOpenDialog();
    });
    AddPlacedLabel(card, "Page", std::to_string(openPage_ + 1) + " / " + std::to_string(pages),
                   {.size = 13, .color = palette_.textMuted}, {0.5f, 0}, {0.5f, 0.5f}, {0, 200}, {120, 20});
  }
  AddPlacedLabel(card, "CatalogueTitle", "A level of the game (normal/7, hardest/3, challenge/1):",
                 {.size = 13, .color = palette_.textDark}, {0.5f, 0}, {0.5f, 0.5f}, {0, 160}, {460, 20});
  GameObject& box = AddRect(card, "CatalogueBox", {0.5f, 0}, {0.5f, 0.5f}, {-60, 124}, {300, 40});
  TextField& name = AddTextField(box, "CatalogueName", 16.0f);
  name.SetValue(editor->Document().InCatalogue() ? editor->Document().CatalogueName() : "normal/1");
  const Handle<TextField> field(&name);
  // Works like the save callback of the save-as dialog: Enter and the Open button share it, and it
  // takes unfinished text if the field is still focused.
  const auto open = [e, field] {
    TextField* f = field.Get();
    if (!f) return;
    const std::string typed = f->IsFocused() ? f->Typed() : f->Value();
    TextField::CancelFocused();
    if (e->Open(typed)) e->Screen()->CloseDialog();
  };
  name.onCommit = [open](const std::string&) { open(); };
  Button& openButton = DialogButton(card, "OpenCatalogue", "Open", palette_, true, {0.5f, 0}, {160, 124}, {110, 40});
  openButton.AddOnClick(open);
  Button& blank = DialogButton(card, "NewLevel", "New level", palette_, false, {0.5f, 0}, {-90, 50});
  blank.AddOnClick([e] {
    // Open takes the word "new" as well as the file paths and catalogue names passed to it above.
    if (e->Open("new")) e->Screen()->CloseDialog();
  });
  Button& cancel = DialogButton(card, "CloseDialog", "Cancel", palette_, false, {0.5f, 0}, {90, 50});
  cancel.AddOnClick([this] { CloseDialog(); });
}

}  // namespace inkleap
