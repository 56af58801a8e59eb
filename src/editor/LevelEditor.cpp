#include "editor/LevelEditor.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "drawing/DrawingManager.h"
#include "editor/EditorOverlay.h"
#include "editor/EditorScreen.h"
#include "editor/ObjectGeometry.h"
#include "editor/PreviewLevel.h"
#include "editor/TextField.h"
#include "menu/MenuController.h"
#include "menu/ScreenFit.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelGenerator.h"
#include "play/format/LevelCatalogue.h"
#include "play/format/LevelFileIO.h"
#include "play/format/LevelLimits.h"
#include "scene/Controller.h"
#include "ui/AppQuit.h"
#include "ui/BackButton.h"

namespace inkleap {

namespace {

// The editor's canvas draws over the game's.
constexpr int EDITOR_CANVAS_ORDER = 50;
// A level file that is no catalogue level plays as this normal level: one without tutorials,
// automatic hints or overlays, in the first chapter's theme.
constexpr int LOOSE_LEVEL_NUMBER = 6;
// Room around the field in the view, units.
constexpr float VIEW_MARGIN = 0.35f;

// The level-play controller, also before it first showed (and woke).
GameController* Game(const Scene& scene) {
  return GameController::Instance ? GameController::Instance : scene.FindComponent<GameController>(true);
}

GameObject* CameraRig(Scene& scene) { return scene.Find("CameraRig"); }

}  // namespace

LevelEditor& LevelEditor::Create(Scene& scene, EditorSettings settings) {
  GameObject& object = scene.CreateObject("LevelEditor");
  object.SetActive(false);
  LevelEditor& editor = object.AddComponent<LevelEditor>();
  editor.settings_ = std::move(settings);
  GameObject& overlayObject = scene.CreateObject("EditorOverlay", &object);
  EditorOverlay& overlay = overlayObject.AddComponent<EditorOverlay>();
  overlay.editor = &editor;
  overlay.SetSortingLayerName("UI");
  overlay.sortingOrder = 100;
  Canvas& canvas = CreateCanvas(scene, "EditorCanvas", EDITOR_CANVAS_ORDER);
  editor.screen_ = &EditorScreen::Create(canvas, editor);
  object.SetActive(true);
  return editor;
}

void LevelEditor::Awake() {
  if (!Instance) Instance = this;
  document_ = std::make_unique<LevelDocument>();
}

void LevelEditor::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

LevelData LevelEditor::PlaysAs() const {
  if (document_->InCatalogue()) {
    const std::string& name = document_->CatalogueName();
    const size_t slash = name.find('/');
    const std::string mode = name.substr(0, slash);
    const int level = std::stoi(name.substr(slash + 1));
    const GameMode m = mode == "hardest" ? GameMode::hardest : mode == "challenge" ? GameMode::challenge : GameMode::normal;
    return LevelData{level, m, nullptr};
  }
  return LevelData{LOOSE_LEVEL_NUMBER, GameMode::normal, nullptr};
}

Result<void> LevelEditor::Open(std::string_view target, bool discard) {
  if (IsOpen() && document_->Dirty() && !discard) {
    // Opening another level would lose the changes: the author saves or lets them go first.
    SetStatus("this level has unsaved changes: save it first, or open with discard");
    return Error{status_};
  }
  std::unique_ptr<LevelDocument> document;
  if (target.empty() || target == "new") {
    document = std::make_unique<LevelDocument>();
  } else {
    LevelCatalogue* catalogue = GetScene().Services().Find<LevelCatalogue>();
    std::filesystem::path file{std::string(target)};
    std::string catalogueName;
    if (catalogue) {
      if (Result<LevelEntry> entry = catalogue->Find(target); entry) {
        file = entry->file;
        if (entry->InCatalogue()) catalogueName = entry->Name();
      }
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      SetStatus("cannot open " + std::string(target) + ": no such level or file");
      return Error{status_};
    }
    std::ostringstream text;
    text << in.rdbuf();
    Result<LevelFile> level = ParseLevelFileUnchecked(text.str(), file.string());
    if (!level) {
      SetStatus(level.ErrorMessage());
      return Error{status_};
    }
    // The file's own text: a level not yet in the stable form reads as changed until it is saved.
    document = std::make_unique<LevelDocument>(std::move(level).Value(), file, text.str(), catalogueName);
  }
  ReplaceDocument(std::move(document));
  return {};
}

void LevelEditor::ReplaceDocument(std::unique_ptr<LevelDocument> document) {
  document_ = std::move(document);
  selection_.clear();
  lastTest_.reset();
  pan_ = {};
  CancelTool();
  if (screen_) screen_->CloseDialog();
  EnterEditing();
  SetStatus(document_->File().empty() ? "a new level" : "opened " + (document_->InCatalogue() ? document_->CatalogueName()
                                                                                              : document_->File().string()));
}

void LevelEditor::EnterEditing() {
  if (mode_ == Mode::Closed) {
    if (MenuController* menu = Controller::Instance ? Controller::Instance->menuController : nullptr) {
      // Opened from the menu it slides away, as for a level; started as the editor, the menu the
      // game's start-up shows never comes up over the level.
      if (settings_.quitOnClose) {
        menu->Deactive();
      } else {
        menu->Hide();
      }
    }
    if (BackButton::Instance) BackButton::Instance->SetUp(*this);
  }
  mode_ = Mode::Editing;
  previewStale_ = true;
  if (screen_) screen_->ShowEditing();
  DocumentChanged();
}

void LevelEditor::Close(bool discard) {
  if (mode_ == Mode::Closed) return;
  if (mode_ == Mode::Testing) EndTest();
  TextField::CommitFocused();
  if (document_->Dirty() && !discard) {
    if (screen_) screen_->ShowCloseDialog();
    SetStatus("unsaved changes: save them or let them go");
    return;
  }
  HidePlay();
  if (screen_) screen_->HideAll();
  mode_ = Mode::Closed;
  if (GameObject* rig = CameraRig(GetScene())) rig->GetTransform().SetLocalPosition({0, 0});
  if (ScreenFit* fit = GetScene().FindComponent<ScreenFit>()) fit->Apply(GetScene().Services().Find<InputState>()->ScreenSize());
  GetTime().SetTimeScale(1.0f);
  if (BackButton::Instance && BackButton::Instance->Contains(*this)) {
    std::erase_if(BackButton::Instance->listenners, [this](const Handle<Component>& h) { return h.Get() == this; });
    BackButton::Instance->Done();
  }
  // The game the editor was opened from gets its banner back.
  if (IAdNetwork* ads = GetScene().Services().Find<IAdNetwork>(); ads && bannerHidden_) ads->ShowBanner();
  bannerHidden_ = false;
  if (settings_.quitOnClose) {
    if (IAppQuit* quit = GetScene().Services().Find<IAppQuit>()) quit->Quit();
    return;
  }
  // Back where the editor was opened from: the menu, or the level the game would start in.
  if (Controller::Instance) Controller::Instance->PrepareMenu(false);
}

void LevelEditor::OnBack() {
  // The stack lets go of a listener that answers the back key; the editor stays until it closes.
  if (BackButton::Instance) {
    BackButton::Instance->SetUp(*this);
    BackButton::Instance->Done();
  }
  if (mode_ == Mode::Testing) {
    EndTest();
  } else if (TextField::Focused()) {
    TextField::CancelFocused();
  } else if (screen_ && screen_->DialogOpen()) {
    screen_->CloseDialog();
  } else if (tool_ != EditorTool::Select) {
    CancelTool();
  } else if (!selection_.empty()) {
    Select({});
  } else {
    Close();
  }
}

void LevelEditor::ShowPreview() {
  GameController* game = Game(GetScene());
  if (!game || !game->levelGenerator) return;
  const LevelData as = PlaysAs();
  game->levelGenerator->SetTestLevel(as, std::make_shared<const LevelFile>(BuildablePart(document_->Level())));
  game->testHost = this;
  GameObject& object = game->GetGameObject();
  object.SetActive(true);
  object.GetTransform().SetLocalPosition({0, 0});
  if (game->ui) game->ui->Deactive();
  game->Clean();
  game->SetUp(as);
  if (game->ui) game->ui->canPress = false;
  previewStale_ = false;
}

void LevelEditor::HidePlay() {
  GameController* game = Game(GetScene());
  if (!game) return;
  if (BackButton::Instance && BackButton::Instance->Top() == game) BackButton::Instance->Back(false);
  if (DrawingManager* drawing = game->drawingManager) drawing->ClearLineList();
  game->Clean();
  if (game->levelGenerator) game->levelGenerator->DropTestLevel();
  game->testHost = nullptr;
  game->GetGameObject().SetActive(false);
  game->GetTransform().SetLocalPosition({8.0f, 0.0f});
  if (game->ui) game->ui->Deactive();
}

void LevelEditor::DocumentChanged() {
  previewStale_ = true;
  selection_ = ValidSelection();
  if (screen_) screen_->Refresh();
}

void LevelEditor::SetStatus(std::string text) {
  status_ = std::move(text);
  if (screen_) screen_->Refresh();
}

std::vector<ObjectRef> LevelEditor::ValidSelection() const {
  std::vector<ObjectRef> kept;
  for (ObjectRef ref : selection_) {
    if (Exists(document_->Level(), ref)) kept.push_back(ref);
  }
  return kept;
}

void LevelEditor::FitView() {
  Scene& scene = GetScene();
  Camera* camera = Camera::Main(scene);
  const InputState* input = scene.Services().Find<InputState>();
  if (!camera || !screen_ || !input) return;
  const Vec2 screen = input->ScreenSize();
  const Rect view = screen_->ViewPixels();
  if (view.width <= 0 || view.height <= 0) return;
  const LevelFile& level = document_->Level();
  const float left = -FIELD_HALF_WIDTH - VIEW_MARGIN, right = FIELD_HALF_WIDTH + VIEW_MARGIN;
  // A tall level shows its first screen; dragging the background pans up.
  const float bottom = FIELD_BOTTOM - VIEW_MARGIN, top = FIELD_TOP + VIEW_MARGIN;
  (void)level;
  pixelsPerUnit_ = std::min(view.width / (right - left), view.height / (top - bottom));
  const Vec2 fieldCentre{(left + right) * 0.5f, (bottom + top) * 0.5f};
  // The screen's centre in the level: the view's centre is the field's centre.
  const Vec2 offsetPixels = Vec2{screen.x * 0.5f, screen.y * 0.5f} - view.Center();
  viewCentre_ = fieldCentre + pan_ + Vec2{offsetPixels.x, -offsetPixels.y} / pixelsPerUnit_;
  camera->SetScreenSize(screen);
  camera->SetOrthographicSize(screen.y / (2.0f * pixelsPerUnit_));
  if (GameObject* rig = CameraRig(scene)) rig->GetTransform().SetLocalPosition(viewCentre_);
  camera->GetTransform().SetLocalPosition({0, 0});
}

Vec2 LevelEditor::ScreenToLevel(Vec2 pixels) const {
  const Camera* camera = Camera::Main(GetScene());
  return camera ? camera->ScreenToWorld(pixels) : pixels;
}

Vec2 LevelEditor::LevelToScreen(Vec2 level) const {
  const Camera* camera = Camera::Main(GetScene());
  return camera ? camera->WorldToScreen(level) : level;
}

void LevelEditor::Update() {
  if (mode_ == Mode::Closed) return;
  PollGrade();
  if (mode_ == Mode::Testing) {
    // A retry clears the strokes: the attempt's own strokes start again.
    if (DrawingManager* drawing = Game(GetScene()) ? Game(GetScene())->drawingManager : nullptr; drawing && drawing->lineList.empty()) {
      attemptStrokes_.clear();
    }
  }
  HandleKeys();
  if (mode_ == Mode::Editing) HandlePointer();
}

void LevelEditor::LateUpdate() {
  if (mode_ != Mode::Editing) return;
  if (previewStale_ && !document_->InGesture()) ShowPreview();
  if (previewStale_ && document_->InGesture()) ShowPreview();
  FitView();
  // The level holds still while it is edited, and the pointer edits instead of drawing.
  GetTime().SetTimeScale(0.0f);
  // The banner strip would cover the palette.
  if (IAdNetwork* ads = GetScene().Services().Find<IAdNetwork>(); ads && ads->IsBannerShown()) {
    ads->HideBanner();
    bannerHidden_ = true;
  }
  if (GameController* game = Game(GetScene()); game && game->ui) game->ui->canPress = false;
}

}  // namespace inkleap
