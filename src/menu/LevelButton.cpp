/*
 * Draws a level button from the progress store, answers its tap and pulses it while it is the
 * current level. SetUp passes through ReadState, which stops early when nothing has changed;
 * Active and Refresh pass through MarkCurrent, which sets isSelected and then starts the pulse or
 * restores the scale. Pulse runs for as long as isSelected holds, and clearing it, in MarkCurrent
 * or Select, lets the routine finish its round and end. The hardest button writes its
 * players-passed figure before these shared steps.
 */
#include "menu/LevelButton.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Catalogue.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"

namespace inkleap {

namespace {

// The pulse stops moving towards a scale once its x is this close.
constexpr float PULSE_SNAP = 0.01f;

void SetShown(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// The growth is added, not multiplied: a scale of 1 pulses to 1.1 and 0.8 to 0.9. Clean and
// MarkCurrent return to the scale captured here.
void LevelButton::Awake() {
  defaultScale = GetTransform().LocalScale();
  maxScale = defaultScale + Vec2{PULSE_GROWTH, PULSE_GROWTH};
}

void LevelButton::SetScale(Vec2 scale) { GetTransform().SetLocalScale(scale); }

void LevelButton::Clean() {
  SetScale(defaultScale);
  if (Image* face = panel.Get()) {
    face->SetSprite(defaultSprite);
    face->SetColor(LOCKED_GREY);
  }
  for (const Handle<GameObject>& star : stars) SetShown(star, false);
}

// Level 5, for example, is open once level 4 is finished.
bool LevelButton::IsOpen() const {
  return isUnlocked || PrefInfo::GetSelectedLevel(mode) == level || PrefInfo::IsThisLevelUnlocked(level - 1, mode);
}

bool LevelButton::ReadState(const LevelData& data, IOnButtonSelected* listener, GameMode buttonMode) {
  const int medals = PrefInfo::GetTotalStarForLevel(data.level, buttonMode);
  const bool finished = PrefInfo::IsThisLevelUnlocked(data.level, buttonMode);
  const bool open = PrefInfo::GetSelectedLevel(buttonMode) == data.level ||
                    PrefInfo::IsThisLevelUnlocked(data.level - 1, buttonMode);
  // isInit forces the first call through whatever the values are. On this early return the data,
  // listener and mode passed in are not stored.
  if (isInit && medals == totalStar && finished == isUnlocked && open == isLatest && level == data.level) {
    canReInit = false;
    return false;
  }
  totalStar = medals;
  isUnlocked = finished;
  isLatest = open;
  canReInit = true;
  // Clean resets only the look, so the states stored just above survive it.
  Clean();
  levelData = data;
  listenner = listener;
  level = data.level;
  mode = buttonMode;
  if (Text* text = levelText.Get()) text->SetText(LevelLabel(level));
  return true;
}

void LevelButton::SetUp(const LevelData& data, IOnButtonSelected* listener, Color color, GameMode buttonMode) {
  if (!ReadState(data, listener, buttonMode)) return;
  const bool finished = isUnlocked;
  const bool open = isLatest;
  Image* face = panel.Get();
  Image* cornerImage = corner.Get();
  if (finished) {
    SetShown(starBackHolder, true);
    if (face) {
      face->SetColor(color);
      face->SetSprite(finishedSprite);
    }
    if (cornerImage) cornerImage->SetColor(color);
    // Two medals light stars 0 and 1.
    for (int i = 0; i < 3; ++i) SetShown(stars[static_cast<size_t>(i)], i < totalStar);
  } else {
    SetShown(starBackHolder, false);
    if (face) face->SetSprite(defaultSprite);
    for (const Handle<GameObject>& star : stars) SetShown(star, false);
    const Color tint = open ? color : LOCKED_GREY;
    if (face) face->SetColor(tint);
    if (cornerImage) cornerImage->SetColor(tint);
  }
  // ReadState never reports an unchanged button until this is set, so an override of SetUp that
  // calls ReadState itself must set it too.
  isInit = true;
}

void LevelButton::UpdatePlayerPassed(const std::string&) {}

void LevelButton::RefreshTimer(int) {}

void LevelButton::Active(int currentLevel) {
  // Shown first, because MarkCurrent starts the pulse only on a button active in the hierarchy.
  Show();
  MarkCurrent(currentLevel);
}

void LevelButton::Refresh(int currentLevel) { MarkCurrent(currentLevel); }

void LevelButton::MarkCurrent(int currentLevel) {
  // With 100 levels, a current level of 101 becomes 100, so the last button stays current after
  // the whole mode is finished.
  currentLevel = std::min(currentLevel, Catalogue::Game().GetTotalLevel(mode));
  isSelected = currentLevel == level;
  if (isSelected) {
    if (GetGameObject().ActiveInHierarchy()) PopUp();
    if (MenuController* menu = MenuController::Instance) menu->SetCurrentLevelButton(mode, GetGameObject());
  } else {
    SetScale(defaultScale);
  }
}

void LevelButton::Select() {
  if (!isUnlocked && !IsOpen()) return;
  // Ends the pulse; a tap on a locked level returns above and leaves it alone.
  isSelected = false;
  if (listenner) listenner->OnSelected(*this);
}

void LevelButton::Deactive() { GetGameObject().SetActive(false); }

void LevelButton::Show() { GetGameObject().SetActive(true); }

void LevelButton::PopUp() {
  // A pulse already running keeps its phase: a chapter shown again does not restart it.
  if (pulsing_) return;
  // Set before the routine starts, so that Done's clearing of the flag always comes later.
  pulsing_ = true;
  pulse_ = StartRoutine(Pulse());
}

Routine LevelButton::Pulse() {
  // The destructor clears pulsing_ however the routine ends, even if it is dropped at a wait;
  // otherwise PopUp would refuse every later pulse.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{pulsing_};
  const float rate = mode == GameMode::challenge ? DAILY_PULSE_RATE : PULSE_RATE;
  while (isSelected) {
    for (const Vec2 target : {maxScale, defaultScale}) {
      // Each frame covers a fixed share of the remaining way, so the target is approached but not
      // reached; PULSE_SNAP ends the approach. Over a growth of 0.1, a rate of 0.25 takes 9 steps
      // and the daily 0.05 takes 45.
      while (std::fabs(GetTransform().LocalScale().x - target.x) > PULSE_SNAP) {
        SetScale(Lerp(GetTransform().LocalScale(), target, rate));
        co_await NextFrame();
        // Leaves only this approach; the outer loop tests isSelected again after the round. A
        // button selected again before then carries on with the same routine.
        if (!isSelected) break;
      }
      SetScale(target);
      co_await Seconds(PULSE_REST_SECONDS);
    }
  }
  SetScale(defaultScale);
}

// --- Hardest ---

std::string HardestLevelButton::PlayerPassedFigure() const {
  const Controller* root = Controller::Instance;
  // Level 1 reads entry 0. The clamp keeps level 0 from wrapping to a huge index, and the level >=
  // 1 test then sends it to the default.
  const size_t index = static_cast<size_t>(std::max(level - 1, 0));
  if (root && level >= 1 && index < root->hardestPlayerPassedTotal.size()) return root->hardestPlayerPassedTotal[index];
  return DEFAULT_PLAYER_PASSED;
}

void HardestLevelButton::Active(int currentLevel) {
  UpdatePlayerPassed(PlayerPassedFigure());
  LevelButton::Active(currentLevel);
}

void HardestLevelButton::Refresh(int currentLevel) {
  UpdatePlayerPassed(PlayerPassedFigure());
  LevelButton::Refresh(currentLevel);
}

void HardestLevelButton::Select() { LevelButton::Select(); }

void HardestLevelButton::UpdatePlayerPassed(const std::string& total) {
  ShowPlayersPassed(playerPassedTotalText.Get(), total, PrefInfo::IsThisLevelUnlocked(level, mode));
}

// For a finished level "2433/5394" is shown as "2434/5394". Only the part before the slash has to
// be a number; the rest is copied as it stands.
void ShowPlayersPassed(Text* label, const std::string& total, bool finished) {
  const size_t slash = total.find('/');
  int passed = 0;
  const char* end = total.data() + (slash == std::string::npos ? total.size() : slash);
  const auto [stop, ec] = std::from_chars(total.data(), end, passed);
  // Comparing stop with end rejects trailing characters, as in "12a/50", which from_chars alone
  // would accept as 12.
  if (slash == std::string::npos || ec != std::errc{} || stop != end) {
    DebugLog("ERRRO 3058304 not a players-passed figure: " + total);
    return;
  }
  if (finished) ++passed;
  if (label) label->SetText(std::to_string(passed) + "/" + total.substr(slash + 1));
}

}  // namespace inkleap
