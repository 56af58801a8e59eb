/*
 * Runs the main menu: keeps the chosen game mode, shows that mode's progress, theme and level
 * grid, and slides the whole menu in and out. Mode changes go through SwitchMode, which stores
 * `currentSelectedMode` and then has SetUpModeInfo rebuild what depends on it; asking for the mode
 * already chosen only scrolls to the current level. SetUp has to run first, since it fetches the
 * level data the grid is filled from. Without a connection the menu falls back to normal, both at
 * set-up and when the app regains focus. Hiding ends in Deactive, which also saves the spin time.
 */
#include "menu/MenuController.h"

#include <algorithm>
#include <charconv>

#include "hints/HandPointer.h"
#include "menu/LevelButton.h"
#include "menu/LevelButtonManager.h"
#include "menu/ThemeManager.h"
#include "menu/TitleOpenning.h"
#include "platform/core/GameObject.h"
#include "platform/services/NetworkStatus.h"
#include "platform/ui/Text.h"
#include "progress/Catalogue.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"
#include "retention/DailyChallengeManager.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"
#include "sound/SoundManager.h"
#include "ui/BackButton.h"
#include "ui/ConnectionCheckUI.h"
#include "ui/Exit.h"
#include "ui/MessagePanel.h"
#include "ui/Panel.h"

namespace inkleap {

namespace {

// The menu asks for this many frames per second.
constexpr int MENU_FRAME_RATE = 60;
// Volume of the menu's theme after a mode change.
constexpr float MODE_MUSIC_VOLUME = 0.2f;

void SetShown(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const Handle<Text>& text, const std::string& value) {
  if (Text* t = text.Get()) t->SetText(value);
}

// A mode with no entry in the height table gets the first entry, so a new mode still lays out,
// with that height, until it has its own.
float ChapterHeightOf(GameMode mode) {
  const int m = ModeValue(mode);
  return m >= 0 && m < static_cast<int>(MenuController::CHAPTER_HEIGHTS.size())
             ? MenuController::CHAPTER_HEIGHTS[static_cast<size_t>(m)]
             : MenuController::CHAPTER_HEIGHTS[0];
}

void ChangeMusic(SFX music, float volume) {
  if (SoundManager::Instance) SoundManager::Instance->ChangeMusic(music, volume);
}

}  // namespace

// Pads to three places with grey zeros and leaves the real digits in the text's own colour: 7
// gives a grey 00 and then 7, 42 a grey 0 and then 42. Zero is special, as all three of its digits
// are grey. From 100 up nothing is added.
std::string MenuController::PaddedCount(int finished) {
  if (finished == 0) return "<color=#C0C0C0>000</color>";
  if (finished < 10) return "<color=#C0C0C0>00</color>" + std::to_string(finished);
  if (finished < 100) return "<color=#C0C0C0>0</color>" + std::to_string(finished);
  return std::to_string(finished);
}

// Pads each part to two digits, so 5 and 9 give 05:09. Seconds are not carried into minutes; the
// caller passes them already split.
std::string MenuController::ClockText(int minutes, int seconds) {
  auto two = [](int v) { return v <= 9 ? "0" + std::to_string(v) : std::to_string(v); };
  return two(minutes) + ":" + two(seconds);
}

void MenuController::Awake() {
  GetTime().SetTargetFrameRate(MENU_FRAME_RATE);
  // The first menu to wake keeps the role; a later one only sets the frame rate and never
  // registers with the back button.
  if (Instance) return;
  Instance = this;
  if (BackButton::Instance) BackButton::Instance->SetUp(*this);
}

void MenuController::OnDestroy() {
  // Only the registered menu clears the pointer, so destroying a second one leaves the first
  // reachable.
  if (Instance == this) Instance = nullptr;
}

// With no network service registered the answer is true, so the online modes stay open where
// connectivity can't be asked.
bool MenuController::Online() const {
  const INetworkStatus* network = GetScene().Services().Find<INetworkStatus>();
  return !network || network->IsReachable();
}

void MenuController::ShowNoConnection() {
  MessagePanel* message = MessagePanel::Instance;
  if (!message) return;
  message->SetUp(MasterControl::CONNECTION_HEADER, MasterControl::CONNECTION_BODY, MasterControl::CONNECTION_FOOTER);
  message->Connection();
  message->Active();
}

void MenuController::SetCurrentLevelButton(GameMode mode, GameObject& button) {
  const int m = ModeValue(mode);
  if (m >= 0 && m < static_cast<int>(currentSelectedLevelButtons.size())) currentSelectedLevelButtons[static_cast<size_t>(m)] = &button;
}

// Selects the remembered button of the chosen mode, as a tap on it would. False means nothing was
// started, because no button is remembered or it is inactive; MiddleButton then goes on to scroll
// instead.
bool MenuController::PlayCurrentLevel() {
  const int m = ModeValue(currentSelectedMode);
  if (m < 0 || m >= static_cast<int>(currentSelectedLevelButtons.size())) return false;
  GameObject* object = currentSelectedLevelButtons[static_cast<size_t>(m)].Get();
  LevelButton* button = object && object->ActiveInHierarchy() ? object->GetComponent<LevelButton>() : nullptr;
  if (!button) return false;
  button->Select();
  return true;
}

void MenuController::PointHand() {
  const int m = ModeValue(currentSelectedMode);
  if (m < 0 || m >= static_cast<int>(currentSelectedLevelButtons.size())) return;
  GameObject* button = currentSelectedLevelButtons[static_cast<size_t>(m)].Get();
  if (HandPointer::Instance && button) HandPointer::Instance->SetPos(*button, currentSelectedMode);
}

// --- Set-up ---

void MenuController::SetUp() {
  // Only a pointer to the loader's data is kept, so that data has to stay in place as long as the
  // menu uses it.
  if (DataLoader::Instance) data = &DataLoader::Instance->Load();
  SetUpModeInfo(currentSelectedMode);
  // Normal is the only mode that needs no connection. HotStart runs the mode set-up again for it,
  // replacing what was just shown.
  if (currentSelectedMode != GameMode::normal && !Online()) {
    ShowNoConnection();
    HotStart();
  }
  PointHand();
}

// Works out where the player stands in `mode` and refreshes all that shows it. Callers store the
// mode in `currentSelectedMode` beforehand, because the grid refresh, the bottom buttons and the
// carousel read that field and not the parameter.
void MenuController::SetUpModeInfo(GameMode mode) {
  if (ThemeManager::Instance) ThemeManager::Instance->ChangeTheme(mode);
  const int finished = PrefInfo::GetTotalUnlockedLevel(mode);
  const int total = Catalogue::Game().GetTotalLevel(mode);
  const int perChapter = Catalogue::Game().GetTotalLevelPerChapter(mode);
  // The level to play is the one after the last finished, held at the last level once all are
  // done. With 20 levels a chapter, 19 finished gives level 20 and chapter 0, while 20 finished
  // gives level 21 and chapter 1.
  currentLevel = std::min(finished + 1, total);
  // A mode without levels has no chapter to be in.
  currentChapter = perChapter > 0 && currentLevel > 0 ? (currentLevel - 1) / perChapter : 0;
  const int m = ModeValue(mode);
  const LevelData* chained = data && m >= 0 && m < static_cast<int>(data->size()) ? (*data)[static_cast<size_t>(m)].Get(currentLevel) : nullptr;
  // Without loaded data, or when the level isn't in it, a bare record with the right number and
  // mode stands in, its last field null.
  levelData = chained ? *chained : LevelData{currentLevel, mode, nullptr};
  LevelButtonManager* grid = levelButtonManager.Get();
  if (grid && data) grid->SetUp(*data);
  SetText(totalMedalText, std::to_string(PrefInfo::GetTotalStar(mode)));
  // The wait button belongs to normal alone, and shows only when every one of its levels is
  // finished.
  SetShown(waitButton, mode == GameMode::normal && finished == Catalogue::Game().GetTotalLevel(GameMode::normal));
  SetText(currentLevelText, PaddedCount(finished));
  if (grid) grid->RefreshButtons(currentSelectedMode);
  UpdateBottomButtons();
  // Does nothing when the change began with a tap on the carousel: that turn has already moved
  // `currentButtonIndex` and holds the lock. It turns the carousel for changes made elsewhere,
  // such as by the bottom buttons.
  FollowModeOnCarousel();
}

// --- Modes ---

void MenuController::SwitchMode(GameMode mode, float height, bool slideGrid, bool slideFromRight) {
  // The mode has to be stored before PointHand and SetUpModeInfo, which both read it. `slideGrid`
  // is false for callers that call SetHolder themselves, so the grid is not slid twice.
  LevelButtonManager* grid = levelButtonManager.Get();
  if (slideGrid && grid) grid->SetHolder(mode, slideFromRight);
  SetShown(comingSoonPanel, false);
  chapterHeight = height;
  currentSelectedMode = mode;
  current = -1;
  PointHand();
  SetUpModeInfo(mode);
  SetShown(comingSoonPanel, true);
  // The list keeps one scroll offset for every mode: left where the last mode was, a shorter
  // grid would open at its end (the hardest tab on its last, locked chapter).
  GlideToCurrent();
}

void MenuController::HotStart() {
  if (currentSelectedMode == GameMode::normal) {
    ToCurrent();
    return;
  }
  SwitchMode(GameMode::normal, ChapterHeightOf(GameMode::normal), false, fromRight);
  if (LevelButtonManager* grid = levelButtonManager.Get()) grid->SetHolder(GameMode::normal, fromRight);
  ChangeMusic(SFX::theme, MODE_MUSIC_VOLUME);
}

// `fromRight` holds the side chosen by the carousel's last turn, so the grid comes in from the
// same side as the button.
void MenuController::OpenOnlineMode(GameMode mode) {
  if (currentSelectedMode == mode) {
    ToCurrent();
    return;
  }
  if (LevelButtonManager* grid = levelButtonManager.Get()) {
    grid->SetHolder(mode, fromRight);
    grid->RefreshChapterLockPanels();
  }
  SwitchMode(mode, ChapterHeightOf(mode), false, fromRight);
  ChangeMusic(SFX::theme, MODE_MUSIC_VOLUME);
}

void MenuController::OpenHardestMode() {
  OpenOnlineMode(GameMode::hardest);
  FireBaseManager::LogPressHardestMode();
}

void MenuController::OpenDailyChallenge() {
  // Has to be read before the call below, which makes challenge the current mode. The daily
  // manager is set up only on a real change of mode, and only if it isn't initialised yet.
  const bool opening = currentSelectedMode != GameMode::challenge;
  OpenOnlineMode(GameMode::challenge);
  DailyChallengeManager* daily = Controller::Instance ? Controller::Instance->dailyChallengeManager : nullptr;
  if (opening && daily && !daily->IsInit()) daily->SetUp();
  FireBaseManager::LogPressDailyChallenge();
}

void MenuController::OpenHalloween() {
  if (currentSelectedMode == GameMode::halloween) {
    ToCurrent();
    return;
  }
  // An event mode has no carousel button to take a side from, so its grid always slides in from
  // the right.
  SwitchMode(GameMode::halloween, ChapterHeightOf(GameMode::halloween), true, true);
  ChangeMusic(SFX::halloweenTheme, 1.0f);
  FireBaseManager::LogPressHalloween();
}

void MenuController::Halloween() {
  // When halloween is already open no connection is needed, since the call then only scrolls to
  // the current level.
  if (currentSelectedMode == GameMode::halloween || Online()) {
    OpenHalloween();
  } else {
    ShowNoConnection();
  }
}

void MenuController::BelowButton() {
  if (currentEvent == GameMode::halloween) Halloween();
}

void MenuController::SetActiveEvent(GameMode eventMode) {
  // Event modes are numbered from halloween up; a lower value is ignored and the current event
  // stays.
  if (ModeValue(eventMode) < ModeValue(GameMode::halloween)) return;
  currentEvent = eventMode;
  GameObject* holder = eventButtonsHolder.Get();
  if (!holder) return;
  for (size_t i = 0; i < holder->ChildCount(); ++i) {
    // Children of the holder must stand in the order of the event modes: halloween shows child 0,
    // the next mode child 1, and the others are hidden.
    holder->Child(i)->SetActive(static_cast<int>(i) == ModeValue(eventMode) - ModeValue(GameMode::halloween));
  }
}

void MenuController::LeftButton() {
  if (currentSelectedMode == GameMode::hardest) {
    HotStart();
  } else {
    OpenHardestMode();
  }
}

void MenuController::MiddleButton() {
  // The big play button plays: with the list already at the current level there is nothing left
  // to scroll to, and a press that did nothing would read as a dead button. Only in normal, whose
  // current level is always open: the other modes' chapters and days have locks of their own.
  if (currentSelectedMode == GameMode::normal && ShowsCurrentLevel() && PlayCurrentLevel()) return;
  // The hardest and challenge calls name the mode already chosen, so they scroll to its current
  // level. The default also takes event modes, which HotStart switches back to normal.
  switch (currentSelectedMode) {
    case GameMode::hardest: OpenHardestMode(); break;
    case GameMode::challenge: OpenDailyChallenge(); break;
    default: HotStart(); break;
  }
}

void MenuController::RightButton() {
  if (currentSelectedMode == GameMode::challenge) {
    HotStart();
  } else {
    OpenDailyChallenge();
  }
}

// Each label names the mode its button leads to, so these conditions must match those in
// LeftButton and RightButton.
void MenuController::UpdateBottomButtons() {
  SetText(leftButtonText, currentSelectedMode == GameMode::hardest ? "NORMAL" : "HARDEST");
  SetText(rightButtonText, currentSelectedMode == GameMode::challenge ? "NORMAL" : "DAILY");
}

// --- Showing and hiding ---

void MenuController::Active() {
  GetGameObject().SetActive(true);
  // Puts the carousel at rest around the current button and unlocks it, whatever state an
  // unfinished turn left it in.
  SnapCarousel();
  if (PrefInfo::GetIsLastSpin() != 1) GetTimeToSpin();
  SetSpinReady();
}

void MenuController::Show() {
  Active();
  // Show and Hide share one routine slot, so starting either stops the other; two slides at once
  // would pull the menu both ways.
  if (slide_ != 0) StopRoutine(slide_);
  slide_ = StartRoutine(SlideIn());
}

void MenuController::Hide() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  isClosing = true;
  if (slide_ != 0) StopRoutine(slide_);
  slide_ = StartRoutine(SlideOut());
}

void MenuController::Deactive() {
  GetGameObject().SetActive(false);
  SaveSpinTime();
}

Routine MenuController::SlideIn() {
  Transform& menu = GetTransform();
  menu.SetLocalPosition({-SLIDE_X, 0});
  const bool first = firstAppear;
  // Cleared before the first wait, so a slide that is cut short still uses up the start-up glide.
  firstAppear = false;
  while (menu.LocalPosition().x < 0) {
    // The target lies past zero because each step covers only a share of the distance left: aimed
    // at zero itself, the menu would creep closer without crossing it. The exact position is set
    // after the loop.
    menu.SetLocalPosition(Lerp(menu.LocalPosition(), Vec2{SLIDE_OVERSHOOT, 0}, SLIDE_SHARE));
    co_await NextFrame();
  }
  menu.SetLocalPosition({0, 0});
  SetShown(title, true);
  if (GameObject* shownTitle = title.Get()) {
    if (TitleOpenning* opening = shownTitle->GetComponent<TitleOpenning>()) opening->Play();
  }
  if (!first) co_return;
  // At start-up the title shows for a moment, then the list glides to the player's level, unless
  // the player has scrolled already.
  co_await Seconds(TITLE_SECONDS);
  if (ScrollY() == 0.0f && jump_ == 0) ToCurrent();
}

Routine MenuController::SlideOut() {
  Transform& menu = GetTransform();
  while (menu.LocalPosition().x > -SLIDE_X) {
    menu.SetLocalPosition(Lerp(menu.LocalPosition(), Vec2{-SLIDE_X - SLIDE_OVERSHOOT, 0}, SLIDE_SHARE));
    co_await NextFrame();
  }
  menu.SetLocalPosition({-SLIDE_X, 0});
  isClosing = false;
  Deactive();
}

// --- Engine calls ---

void MenuController::OnApplicationFocus(bool hasFocus) {
  // Coming back to the app offline in any mode but normal shows the message and returns to normal.
  if (!hasFocus || currentSelectedMode == GameMode::normal || Online()) return;
  ShowNoConnection();
  HotStart();
}

void MenuController::OnApplicationQuit() { SaveSpinTime(); }

void MenuController::OnBack() {
  if (BackButton::Instance) BackButton::Instance->canPress = true;
  if (Exit* panel = exit.Get()) panel->Active();
}

// --- Odds and ends ---

void MenuController::CheckForUpdate(const std::string& version) {
  int published = 0;
  const auto [end, ec] = std::from_chars(version.data(), version.data() + version.size(), published);
  // The whole text must be a number: an empty text or one like 12a counts as version 0, which is
  // no newer than any version code from 0 up.
  if (ec != std::errc{} || end != version.data() + version.size()) published = 0;
  if (PrefInfo::GetRemindUpdate(published) || Controller::GetVersionCode() >= published) return;
  if (onUpgradeAvailable) onUpgradeAvailable(published);
  if (Panel* panel = upgradePanel.Get()) panel->Active();
  // Remembering the announced version makes the check above skip it next time, so each one is
  // offered once.
  PrefInfo::SetRemindUpdate(published);
}

void MenuController::LogWaiting() {
  FireBaseManager::LogWaiting();
  SetShown(waitButton, false);
}

void MenuController::ShowLeaderBoard() {
  if (!MasterControl::Instance) return;
  MasterControl::Instance->CheckConnection();
  MasterControl::Instance->ShowLeaderBoard();
}

}  // namespace inkleap
