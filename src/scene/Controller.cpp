/*
 * Starts the app and switches it between menu and play. Awake claims Instance, binds PrefInfo to
 * the catalogue and switches, loads the thresholds and statistics, and only then opens the menu
 * through PrepareMenu; Start follows with the reminder, the daily reward or a direct level start.
 * ActiveGame first decides whether a level may open, then hides the menu and lets PrepareGame set
 * the level up. OnDestroy undoes the bindings, and a second root does none of this because each of
 * the three callbacks checks Instance.
 */
#include "scene/Controller.h"

#include <charconv>
#include <string>


#include "drawing/DrawingManager.h"
#include "menu/MenuController.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "play/DataLoader.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelGenerator.h"
#include "platform/services/Clock.h"
#include "progress/StatisticsText.h"
#include "retention/ComeBackReminder.h"
#include "retention/DailyChallengeManager.h"
#include "retention/DailyRewardController.h"
#include "retention/LocalNotificationManager.h"
#include "services/CloudSavingController.h"
#include "services/FacebookManager.h"
#include "services/FireBaseManager.h"
#include "shop/PenControl.h"
#include "sound/SoundManager.h"
#include "theme/SceneTheme.h"
#include "ui/MessagePanel.h"
#include "ui/Panel.h"

namespace inkleap {

namespace {

// The integers written in `values`, in order; an error naming the first text that is not one.
Result<std::vector<int>> ParseWholeNumbers(const std::vector<std::string>& values) {
  std::vector<int> numbers;
  numbers.reserve(values.size());
  for (const std::string& text : values) {
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars skips no spaces and takes no plus sign, and it stops at the first odd character,
    // so the end check is what refuses "50a". A number too large for int is an error as well.
    if (ec != std::errc{} || end != text.data() + text.size()) return Error{"not a whole number: " + text};
    numbers.push_back(number);
  }
  return numbers;
}

// Returns null for modes without descriptions, which GetDescriptionText turns into an empty text.
const std::vector<std::string>* DescriptionsOf(const Controller& controller, GameMode mode) {
  switch (mode) {
    case GameMode::normal: return &controller.descriptionTexts_Normal;
    case GameMode::hardest: return &controller.descriptionTexts_Hardest;
    case GameMode::challenge: return &controller.descriptionTexts_Daily;
    case GameMode::halloween: return &controller.descriptionTexts_Event;
    default: return nullptr;
  }
}

}  // namespace

// --- Thresholds ---

int Controller::GetHardestLevelModeUnlockedLevel(int id) {
  // With the default list, id 0 gives 50 and id 8 gives 405, while id 9 or a negative id gives
  // 10000.
  if (!Instance || id < 0 || id >= static_cast<int>(Instance->hardestModeUnlockedLevels.size())) return 10000;
  return Instance->hardestModeUnlockedLevels[static_cast<size_t>(id)];
}

void Controller::SetHardestLevelModeUnlockedLevel(const std::vector<std::string>& values) {
  if (!Instance) return;
  Result<std::vector<int>> numbers = ParseWholeNumbers(values);
  // A list with a bad entry leaves no thresholds at all, so every hardest chapter stays shut.
  Instance->hardestModeUnlockedLevels = numbers ? std::move(numbers).Value() : std::vector<int>{};
}

// The default is used only when the text fails to parse. Entries that parse but are not numbers
// come back as they are, so callers needing integers must still check them. If both texts fail,
// the result is empty.
std::vector<std::string> Controller::GetValue(std::string_view json, std::string_view defaultValue) {
  Result<std::vector<std::string>> values = ParseStatisticsText(json);
  if (values) return std::move(values).Value();
  DebugLog("LOI DOC JSON: " + values.ErrorMessage());
  Result<std::vector<std::string>> fallback = ParseStatisticsText(defaultValue);
  if (fallback) return std::move(fallback).Value();
  DebugLog("LOI DOC JSON: " + fallback.ErrorMessage());
  return {};
}

// --- Descriptions ---

std::string Controller::GetDescriptionText(GameMode mode, int chapter) const {
  const std::vector<std::string>* texts = DescriptionsOf(*this, mode);
  // Chapters count from 1, so chapter 1 reads element 0, and both 0 and a chapter past the end
  // give an empty text.
  if (!texts || chapter < 1 || chapter > static_cast<int>(texts->size())) return {};
  return (*texts)[static_cast<size_t>(chapter - 1)];
}

// --- Start-up ---

void Controller::SetUpPlayerPassedData(std::string_view value) {
  DebugLog("DONE SETTING Data");
  // The second argument is the member holding the default statistics, not the text passed in.
  hardestPlayerPassedTotal = GetValue(value, json);
}

void Controller::FetchTotalUnlockedLevel() { PrefInfo::RecountFinishedLevels(); }

void Controller::ChangeBackGround() {
  const SceneTheme* theme = SceneTheme::Instance;
  // An empty list must return here, as the pick below would have nothing to index.
  if (!theme || theme->colors.backgrounds.empty()) return;
  Camera* camera = Camera::Main(GetScene());
  if (!camera) return;
  const int pick = GetRandom().Range(0, static_cast<int>(theme->colors.backgrounds.size()));
  camera->SetBackgroundColor(theme->colors.backgrounds[static_cast<size_t>(pick)]);
}

// The two failures differ: stored text that does not parse falls back to the default thresholds,
// but a parsed list with a bad entry, such as ["50","x"], leaves the thresholds empty and every
// lookup at 10000.
void Controller::LoadCatalogueStatistics() {
  Result<std::vector<int>> thresholds =
      ParseWholeNumbers(GetValue(PrefInfo::GetLastUnlockedLevelsData(), defaultUnlockedLevelsJson));
  if (!thresholds) {
    hardestModeUnlockedLevels.clear();
    DebugLog("LOI 2412412512");
  } else {
    hardestModeUnlockedLevels = std::move(thresholds).Value();
  }
  SetUpPlayerPassedData(PrefInfo::GetLastPlayerPassedData());
}

void Controller::Awake() {
  if (Instance) return;  // the first app root of the scene wins
  Instance = this;
  // Bound before the loading below, which goes through PrefInfo. PrefInfo is given a pointer to
  // this object's own switches, so the binding must end with the object.
  PrefInfo::UseCatalogue(&Catalogue::Game());
  PrefInfo::UseSwitches(&progressSwitches);
  for (const Handle<Panel>& panel : panels) {
    if (Panel* p = panel.Get()) p->Init();
  }
  LoadCatalogueStatistics();
  FetchTotalUnlockedLevel();
  ChangeBackGround();
  // Comes after the thresholds and finished counts are in place, so the menu does not set itself
  // up on old values.
  PrepareMenu(true);
  if (dailyChallengeManager) dailyChallengeManager->SetUp();
}

void Controller::Start() {
  if (Instance != this) return;
  RescheduleComeBackReminder();
  // The day's reward opens over the main menu; a development start straight into a level leaves it
  // for a start at the menu.
  if (DailyRewardController::Instance && menuController && startLevel == 0) {
    DailyRewardController::Instance->CheckDailyActive();
  }
  // A development start goes straight into its level (the scene builder checked it has a file).
  if (startLevel > 0) {
    // Without a DataLoader or a record for the level the lookup gives null, and the player stays
    // in the menu.
    if (const LevelData* level = ChainedLevel(startMode, startLevel)) ActiveGame(*level);
  }
}

void Controller::OnDestroy() {
  // A second root must leave here, or its destruction would unbind the switches and catalogue of
  // the one still in use.
  if (Instance != this) return;
  Instance = nullptr;
  PrefInfo::UseSwitches(nullptr);
  PrefInfo::UseCatalogue(nullptr);
}

// Runs at start-up and on each level entry, so the delay of 4320 minutes, three days, counts from
// the latest of these. When the notifications or the clock are missing, it logs and leaves any
// existing schedule alone.
void Controller::RescheduleComeBackReminder() {
  LocalNotificationManager* notifications = LocalNotificationManager::Instance;
  const IClock* clock = GetScene().Services().Find<IClock>();
  if (!notifications || !clock) {
    DebugLog("CANCEL ERROR 4104124");
    return;
  }
  // The namespace is spelled out because this method has the same name and would hide the free
  // function.
  inkleap::RescheduleComeBackReminder(*notifications, *clock, GetRandom(), remindPlayTime);
}

// --- Menu and play ---

const LevelData* Controller::ChainedLevel(GameMode mode, int level) const {
  if (!DataLoader::Instance) return nullptr;
  const std::vector<Data>& chains = DataLoader::Instance->Load();
  // The mode's value is the index of its chain, so the order of the loaded chains must match
  // GameMode.
  const int m = ModeValue(mode);
  if (m < 0 || m >= static_cast<int>(chains.size())) return nullptr;
  return chains[static_cast<size_t>(m)].Get(level);
}

// Every refusal returns before anything is hidden, logged or selected, so a level that cannot open
// leaves the menu as it was.
void Controller::ActiveGame(const LevelData& levelData) {
  // A count of 160 still shows the lock message; 161 lets the level through.
  if (levelData.mode == GameMode::halloween &&
      PrefInfo::GetTotalUnlockedLevel(GameMode::normal) <= HALLOWEEN_LOCKED_UP_TO) {
    // The panel wired into the scene is preferred, with the shared one as a fallback; with
    // neither, the level is refused without a message.
    MessagePanel* message = messagePanel ? messagePanel.Get() : MessagePanel::Instance;
    if (message) {
      message->SetUp(HALLOWEEN_LOCK_HEADER, HALLOWEEN_LOCK_BODY, HALLOWEEN_LOCK_FOOTER);
      message->Active();
    }
    return;
  }
  GameController* game = gameController.Get();
  // A level whose file is missing or broken keeps the player where they are (its load logged why);
  // one past the mode's last file (a daily day come before its level) says more are coming.
  if (game && !game->CanPlay(levelData)) {
    if (game->PastTheLastLevel(levelData)) game->ShowEndOfMode(levelData.mode);
    return;
  }
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::openGame, OPEN_GAME_VOLUME);
  if (menuController) menuController->Hide();
  if (game) {
    game->Show();
    if (game->ui) game->ui->Show();
  }
  PrepareGame(levelData);
  FacebookManager::LogLevel(levelData.level, levelData.mode);
  if (levelData.mode == GameMode::hardest) CloudSavingController::MarkHardest(levelData.level, false);
  // Must follow PrepareGame, so that it meets the level just set up and not the one before.
  if (game) game->CheckStuck();
  RescheduleComeBackReminder();
  if (PenControl::Instance) PenControl::Instance->SetInfor();
}

// The log entry, the music and the selected level are done even when the scene has no
// GameController; only the set-up itself needs one.
void Controller::PrepareGame(const LevelData& levelData) {
  FireBaseManager::LogLevel(levelData.level, levelData.mode);
  if (SoundManager::Instance) SoundManager::Instance->RandomThemeInGame();
  PrefInfo::SetSelectedLevel(levelData.level, levelData.mode);
  GameController* game = gameController.Get();
  if (!game) return;
  // Clean has to come before SetUp; the other way round it would act on the new level instead of
  // the remains of the last.
  game->Clean();
  game->SetUp(levelData);
  game->CheckAd();
}

// The flag is not read: whether music is already playing tells start-up from a return out of a
// level.
void Controller::PrepareMenu([[maybe_unused]] bool first) {
  if (SoundManager* sound = SoundManager::Instance) {
    // The halloween theme needs a menu with that mode selected; without a menu the normal theme is
    // used.
    const SFX music = menuController && menuController->SelectedMode() == GameMode::halloween ? SFX::halloweenTheme
                                                                                              : SFX::theme;
    // At start-up the menu's theme starts; back from a level it cross-fades in over the level's.
    if (sound->IsMusicPlaying()) {
      sound->ChangeMusic(music);
    } else {
      sound->PlayMusic(music);
    }
  }
  if (menuController) {
    menuController->Clean();
    menuController->Show();
    menuController->SetUp();
  }
  if (DrawingManager::Instance) DrawingManager::Instance->ClearLineList();
  GameController* game = gameController.Get();
  // By now the menu is already showing and the drawn lines are cleared, so a missing
  // GameController costs only the hiding and cleaning of play.
  if (!game) {
    DebugLog("ERROR 1012412");
    return;
  }
  if (game->ui) game->ui->Hide();
  game->Hide();
  game->Clean();
}

}  // namespace inkleap
