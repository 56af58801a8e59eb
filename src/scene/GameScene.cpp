/*
 * Assembles the game scene in one pass whose order matters. Theme, chapter texts and the level
 * catalogue are read, and a requested start level checked, before the first object exists; then
 * come services, managers, the canvas with its panels, the menu and the Controller root.
 * References returned by one step are handed to later ones, so moving a step can break those that
 * take its result. Failures travel back as Result errors, and activating the root, at the end or
 * later through StartGameScene, sets start-up going.
 */
#include "scene/GameScene.h"

#include <string>

#include "drawing/DrawingManager.h"
#include "effects/EffectManager.h"
#include "effects/Flash.h"
#include "hints/Hint.h"
#include "hints/HintManager.h"
#include "hints/HintPanel.h"
#include "hints/HintPanel_Stuck.h"
#include "hints/SkipPanel.h"
#include "hints/SnailInGame.h"
#include "hints/hintmaker.h"
#include "menu/ChapterTexts.h"
#include "menu/MainMenu.h"
#include "menu/MenuController.h"
#include "menu/ScreenFit.h"
#include "menu/ThemeManager.h"
#include "platform/core/AssetDirectory.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "play/CameraShake.h"
#include "play/DataLoader.h"
#include "play/GameController.h"
#include "play/GameLayers.h"
#include "play/GameUI.h"
#include "play/TutorialOverlays.h"
#include "play/format/LevelCatalogue.h"
#include "results/ResultPanel.h"
#include "results/ResultRewards.h"
#include "results/RewardEffect.h"
#include "retention/DailyChallengeManager.h"
#include "retention/RetentionScene.h"
#include "scene/Controller.h"
#include "scene/SceneServices.h"
#include "theme/SceneTheme.h"
#include "scene/OnlineServices.h"
#include "services/FacebookManager.h"
#include "services/FireBaseManager.h"
#include "services/IronSourceAdManager.h"
#include "services/MasterAdsController.h"
#include "services/MasterControl.h"
#include "shop/CoinManager.h"
#include "shop/CoinPanel.h"
#include "shop/ShopScene.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"
#include "ui/ConfirmPanel.h"
#include "ui/Exit.h"
#include "ui/Rate.h"
#include "ui/Settings.h"
#include "scene/FocusPause.h"
#include "ui/MessagePanel.h"
#include "ui/SaveFailureNotice.h"

namespace inkleap {

namespace {

// The mode folder of `mode`, or nothing for a mode without level files.
std::optional<std::string_view> ModeFolder(GameMode mode) {
  const int m = ModeValue(mode);
  // The mode's number is used directly as an index into MODES, so both bounds are tested before
  // the cast; a negative number would turn into a huge size_t.
  if (m < 0 || m >= static_cast<int>(LevelCatalogue::MODES.size())) return std::nullopt;
  return LevelCatalogue::MODES[static_cast<size_t>(m)];
}

// The start level must name a file of the catalogue, or the game would open on nothing.
Result<void> CheckStartLevel(const LevelCatalogue& levels, const LevelData& start) {
  const std::optional<std::string_view> folder = ModeFolder(start.mode);
  const std::string name = std::string(folder.value_or("?")) + "/" + std::to_string(start.level);
  // Levels count from 1: with 100 files in the folder, 1 to 100 pass while 0 and 101 fail. The
  // missing folder is tested first because the last test dereferences it; such a mode appears as
  // "?" in the message, as in "?/5".
  if (!folder || start.level < 1 || start.level > levels.LevelCount(*folder)) {
    return Error{"there is no level " + name};
  }
  return {};
}

// The advertising hub with its controller, the controller's network adapter and the analytics
// manager: the hub starts them (and the adapter the banner, while ads are on) at its start.
MasterControl& BuildMasterControl(Scene& scene) {
  GameObject& hub = scene.CreateObject("MasterControl");
  MasterControl& master = hub.AddComponent<MasterControl>();
  GameObject& ads = scene.CreateObject("MasterAdsController", &hub);
  ads.AddComponent<MasterAdsController>();
  scene.CreateObject("IronSourceAdManager", &ads).AddComponent<IronSourceAdManager>();
  scene.CreateObject("FireBaseManager", &hub).AddComponent<FireBaseManager>();
  return master;
}

void BuildCameraRig(Scene& scene) {
  GameObject& rig = scene.CreateObject("CameraRig");
  scene.CreateObject("Main Camera", &rig).AddComponent<Camera>();
  rig.AddComponent<ScreenFit>();
  rig.AddComponent<CameraShake>();
}

}  // namespace

GameSceneOptions::GameSceneOptions()
    : levelsFolder(DefaultLevelsFolder()), themeFolder(DefaultThemeDirectory()), menuFolder(DefaultMenuDirectory()) {}

std::filesystem::path DefaultLevelsFolder() { return AssetPath("levels"); }

Result<void> BuildGameScene(Scene& scene, const GameSceneOptions& options) {
  // These reads and the start-level check come before any CreateObject, so an error returned from
  // them leaves the scene as it was given.
  Result<ThemeColors> theme = LoadThemeColors(options.themeFolder);
  if (!theme) return Error{theme.ErrorMessage()};
  Result<ChapterTexts> chapters = LoadChapterTexts(options.menuFolder);
  if (!chapters) return Error{chapters.ErrorMessage()};
  Result<LevelCatalogue> levels = LevelCatalogue::Scan(options.levelsFolder);
  if (!levels) return Error{levels.ErrorMessage()};
  if (options.startLevel) {
    if (Result<void> start = CheckStartLevel(*levels, *options.startLevel); !start) return start;
  }

  // Services first: every manager below may read the progress store and the theme as it is created.
  scene.CreateObject("SceneTheme").AddComponent<SceneTheme>().colors = std::move(theme).Value();
  // Moving the catalogue out leaves `levels` unusable, so the start-level check must stay above
  // this. The preference store is passed on as Find returns it, since Provide accepts null.
  scene.CreateObject("SceneServices")
      .AddComponent<SceneServices>()
      .Provide(std::move(levels).Value(), scene.Services().Find<PreferenceStore>());
  ConfigureGameLayers(PhysicsWorld::Of(scene));
  BuildCameraRig(scene);
  scene.CreateObject("EventSystem").AddComponent<UiEventSystem>();
  SoundManager::Create(scene);
  // The reference is kept because the result rewards, online services, retention panels and shop
  // further down are all joined to this hub.
  MasterControl& hub = BuildMasterControl(scene);
  CreateRetentionManagers(scene);
  FacebookManager& social = scene.CreateObject("FacebookManager").AddComponent<FacebookManager>();
  CoinManager& coins = scene.CreateObject("CoinManager").AddComponent<CoinManager>();
  scene.CreateObject("BackButton").AddComponent<BackButton>();
  scene.CreateObject("DataLoader").AddComponent<DataLoader>();
  EffectManager::Create(scene);

  DrawingManager& drawing = DrawingManager::Create(scene);
  drawing.hintMaterial = Hint::DefaultMaterial();
  GameController& game = GameController::Create(scene);
  HintManager::Create(scene);
  if (options.dev) hintmaker::Create(scene);

  Canvas& canvas = CreateCanvas(scene, "Canvas");
  GameUI& hud = CreateGameUI(canvas);
  CreateTutorialOverlays(hud.GetGameObject(), game);
  // The menu's panels sit under the message box, which may open over them (a rating's thanks).
  Exit& exit = CreateExitPanel(canvas);
  Settings& settings = CreateSettingsPanel(canvas, options.dev);
  settings.version = INKLEAP_VERSION;
  CreateRatePanel(canvas);
  MessagePanel& message = CreateMessagePanel(canvas);
  scene.CreateObject("SaveFailureNotice").AddComponent<SaveFailureNotice>();
  ConfirmPanel& confirm = CreateConfirmPanel(canvas);
  ResultPanel& result = CreateResultPanel(canvas);
  RewardEffect& rewards = CreateRewardEffect(canvas, nullptr);
  // The coin counter is optional. When there is one, its coin's RectTransform becomes the reward
  // effect's target and the counter joins the panels the coin manager holds; otherwise both links
  // are left out.
  if (result.coinCounter) {
    rewards.targetTransform = result.coinCounter->coinTransform->Owner().GetComponent<RectTransform>();
    coins.coinPanels.push_back(result.coinCounter);
  }
  ConnectResultRewards(hub, result, message);
  CreateHintPanel(canvas);
  CreateSkipPanel(canvas);
  CreateHintPanel_Stuck(canvas);
  CreateSnailInGame(hud);
  // The hub, the social manager and the result panel must exist by now, because their hooks are
  // filled in here. Passing the settings panel also gives it the cloud-save entry.
  BuildOnlineServices(scene, canvas, result, hub, social, &settings);
  // A failure here or in the shop returns with the earlier objects still in the scene but no
  // Controller root, so a later StartGameScene finds nothing to activate.
  if (Result<void> retention = CreateRetentionPanels(canvas, hub, result); !retention) return retention;
  if (Result<void> shop = CreateShop(scene, canvas, hub); !shop) return shop;
  // Over every panel: the flash covers the whole screen.
  Flash::Create(canvas);
  // The menu's canvas sits under the HUD's, so the panels open over the menu too.
  scene.CreateObject("ThemeManager").AddComponent<ThemeManager>();
  // Without a main menu an empty MainMenuParts takes its place, and the checks on its members
  // below skip the wiring. The exit panel is passed in, so it has to be built before the menu.
  const MainMenuParts menu = options.mainMenu ? CreateMainMenu(scene, &exit) : MainMenuParts{};
  if (menu.settingsButton) {
    // The click handler keeps a Handle instead of a reference and asks it at every click, so a
    // click does nothing once the handle no longer yields a panel.
    const Handle<Settings> settingsHandle(&settings);
    menu.settingsButton->AddOnClick([settingsHandle] {
      if (Settings* s = settingsHandle.Get()) s->Active();
    });
  }
  if (menu.menu) ConnectRetentionToMenu(scene, *menu.menu, menu.spinButton, menu.shopButton, settings);
  DailyChallengeManager& daily = CreateDailyChallengeManager(scene);
  // The testing switch's reload: the menu is built again over the changed answers.
  settings.onReload = [] {
    // Instance is looked up when the reload runs, not now: the Controller is created only at the
    // end of this function.
    if (Controller::Instance) Controller::Instance->PrepareMenu(false);
  };
  scene.CreateObject("FocusPause").AddComponent<FocusPause>();
  // The game controller was created before the HUD and the confirm panel, so its links to them are
  // set afterwards, but still ahead of start-up. Code that holds the HUD's input goes through this
  // `ui` pointer and does nothing while it is null.
  game.ui = &hud;
  game.drawingManager = &drawing;
  game.confirmPanel = &confirm;

  // The app root last: its creation runs start-up over everything above. It is filled in while
  // inactive so that start-up sees its data.
  GameObject& root = scene.CreateObject("Controller");
  root.SetActive(false);
  Controller& controller = root.AddComponent<Controller>();
  controller.gameController = &game;
  controller.messagePanel = &message;
  controller.menuController = menu.menu;
  controller.dailyChallengeManager = &daily;
  controller.descriptionTexts_Normal = chapters->normal;
  controller.descriptionTexts_Hardest = chapters->hardest;
  controller.descriptionTexts_Daily = chapters->daily;
  controller.descriptionTexts_Event = chapters->event;
  if (options.startLevel) {
    controller.startMode = options.startLevel->mode;
    controller.startLevel = options.startLevel->level;
  }
  // Activation must follow the assignments above, or start-up would miss the start level and the
  // links. With holdStartUp the root stays inactive and the function still returns success.
  if (!options.holdStartUp) root.SetActive(true);
  return {};
}

void StartGameScene(Scene& scene) {
  // The root is found by name, so this string must match the one BuildGameScene creates it with. A
  // scene without that object is left alone.
  if (GameObject* root = scene.Find("Controller")) root->SetActive(true);
}

}  // namespace inkleap
