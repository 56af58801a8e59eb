/*
 * Runs the HUD of a level: Clean resets it, SetUp fits it to a level, and the SetRequirement and
 * SetInk calls then keep its counters and ink meter current. SetUp keeps the LevelData, which the
 * mode 2 and 3 counters read for their icon tints, so it has to run before them. The slide and the
 * opening pan are routines whose ids are kept, so that a new one can stop the old. The gated
 * button handlers test canPress first, and opening a hint or skip panel shuts it. Scene objects
 * are reached through handles and tested before use, so a HUD with parts absent still works.
 */
#include "play/GameUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "drawing/DrawingManager.h"
#include "hints/HintManager.h"
#include "hints/HintPanel.h"
#include "hints/HintPanel_Stuck.h"
#include "hints/SkipPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/CameraTarget.h"
#include "play/GameController.h"
#include "play/LevelMap.h"
#include "progress/PrefInfo.h"
#include "results/ResultPanel.h"
#include "scene/Controller.h"
#include "services/FireBaseManager.h"
#include "ui/MessagePanel.h"
#include "theme/SceneTheme.h"
#include "progress/Catalogue.h"

namespace inkleap {

namespace {

// The grey leading zeros of the level number.
constexpr const char* TWO_ZEROS = "<color=#878787>00</color>";
constexpr const char* ONE_ZERO = "<color=#878787>0</color>";
constexpr const char* RED_OPEN = "<color=#FF3E3E>";
constexpr const char* RED_CLOSE = "</color>";
// Ink share (percent) at and below which the percentage turns red.
constexpr int LOW_INK_PERCENT = 20;
// The slides: a fixed share of the remaining way each frame.
constexpr float SLIDE_RATE = 0.3f;
constexpr Vec2 OUT_POSITION{500, 0};
// The overshoot points lie 50 units past where the slides end. A step that covers a share of the
// remaining way never arrives at its target, but it does cross a line short of it, and that
// crossing ends the loop.
constexpr Vec2 IN_OVERSHOOT{-50, 0};
constexpr Vec2 OUT_OVERSHOOT{550, 0};
// How long StopWaitForResult holds.
constexpr float STOP_HOLD_SECONDS = 0.1f;
// Where the bottom panel sits above a banner, and without one.
constexpr Vec2 BOTTOM_WITH_AD{0, 125};
constexpr Vec2 BOTTOM_WITHOUT_AD{0, 75};

// A handle that yields no object makes this a no-op, so callers need no test of their own; SetFill
// works the same way.
void SetShown(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

void SetFill(const Handle<Image>& image, float amount) {
  if (Image* i = image.Get()) i->SetFillAmount(amount);
}

// A float written the short way: "12", "12.5" (the shortest text that reads back the same).
std::string DefaultDecimal(float value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string is cut at the end pointer it returns. The
  // buffer is longer than the shortest form of any float.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

// Null when there is no controller, so callers test the result before using it.
LevelMap* GameUI::CurrentLevelMap() const {
  return GameController::Instance ? GameController::Instance->CurrentLevelMap() : nullptr;
}

void GameUI::Start() { CaptureLabel(); }

// Takes the label's home place just once, before an effect has moved it. With no label yet the
// flag stays false, so the call from Clean can try again after the one from Start.
void GameUI::CaptureLabel() {
  if (isInitSliceText) return;
  GameObject* label = sliceTextTransform.Get();
  if (!label) return;
  isInitSliceText = true;
  defPos = label->GetTransform().LocalPosition();
  defScale = label->GetTransform().LocalScale();
}

void GameUI::SetUp(const LevelData& data) {
  // A pan of the previous attempt would go on moving the camera of this one.
  if (pan_) StopRoutine(pan_);
  // A stopped pan cannot tidy up after itself, so its id and flags are cleared here. If
  // isMovingCamera stayed true, the opening pan further down would not start.
  pan_ = 0;
  isMovingCamera = false;
  isOpeningPan = false;
  levelData = data;
  if (Text* t = totalInkText.Get()) t->SetText("100%");
  SetFill(inkAmountImage, 1);
  SetFill(inkAmount2Image, 1);

  isUsingScroller = data.mode == GameMode::challenge;
  const int mode = ModeValue(data.mode);
  if (Text* t = modeNameText.Get()) {
    // The mode value indexes chapterNames, so one at or beyond TOTAL_MODE gets an empty name
    // instead of a read past the table.
    t->SetText(mode < Catalogue::TOTAL_MODE ? std::string(Controller::chapterNames[mode]) : std::string());
  }

  const Color theme = SceneTheme::Instance ? SceneTheme::Instance->ChapterColor(
                                                 Catalogue::Game().ChapterIndex(data.level, data.mode), data.mode)
                                           : Color::White();
  for (const Handle<GameObject>* pointer : {&startPosPointer, &endPosPointer}) {
    if (GameObject* p = pointer->Get()) {
      if (auto* sprite = p->GetComponent<SpriteRenderer>()) sprite->color = theme;
    }
  }

  // Pads the number to three digits, with the added zeros in grey: level 7 shows 00 and 7, level
  // 42 shows 0 and 42, and level 123 gets no zeros.
  std::string number;
  if (data.level < 10) {
    number = TWO_ZEROS;
  } else if (data.level < 100) {
    number = ONE_ZERO;
  }
  number += std::to_string(data.level);
  if (Text* t = currentLevelText.Get()) t->SetText(number);

  // The camera goes back to the start screen in every mode; the challenge branch below then moves
  // it if the level calls for that.
  SetCamera(0.0f);
  currentMapHeight = 0.0f;

  // The "MAX" label belongs to the ink meter: hidden with it in the daily challenge.
  SetShown(sliceTextTransform, !isUsingScroller);
  if (isUsingScroller) {
    SetShown(inkMedalHolder, false);
    const LevelMap* map = CurrentLevelMap();
    const float mapSize = map ? map->mapSize : 0.0f;
    // Only the first attempt gets the opening pan. Retry clears isFirstGame, so a repeated attempt
    // takes the other branch and jumps straight to the camera target: at height 15 in a map of
    // size 20 the rate is 0.75. Both branches need a positive mapSize, which also keeps the
    // division valid.
    if (isFirstGame && mapSize > 0.0f && !isMovingCamera) {
      pan_ = StartRoutine(OpeningPan());
    } else if (camTarget && mapSize > 0.0f) {
      currentMapHeight = camTarget->GetTransform().LocalPosition().y / mapSize;
      SetCamera(currentMapHeight);
    }
  } else {
    SetShown(inkMedalHolder, true);
  }

  // Puts all marks back to held. SetInk only ever turns marks to lost, so without this a new
  // attempt would begin with the marks lost in the previous one.
  for (const Handle<Image>& mark : starProgessImages) {
    if (Image* m = mark.Get()) m->SetSprite(medalSprite2);
  }
  // The first level's tutorial gives the input back when it closes.
  canPress = !(data.mode == GameMode::normal && data.level == 1);
}

void GameUI::SetInk(float currentInk) {
  const LevelMap* map = CurrentLevelMap();
  // The map's own budget comes first; maxInk, left by the last SetRequirement call, stands in when
  // there is no map. A budget of zero gives a share of 0 rather than a division by zero, and the
  // text then reads a red 0%.
  const int budgetInk = map ? map->maxInk : maxInk;
  const float budget = static_cast<float>(budgetInk);
  const float share = budget > 0.0f ? currentInk / budget : 0.0f;
  SetFill(inkAmountImage, share);
  SetFill(inkAmount2Image, share);

  // Halves round to even, as the percentage is shown.
  const int p = std::max(0, static_cast<int>(std::nearbyint(share * 100.0f)));
  Text* text = totalInkText.Get();
  if (text) {
    text->SetText(p <= LOW_INK_PERCENT ? std::string(RED_OPEN) + std::to_string(p) + "%" + RED_CLOSE
                                       : std::to_string(p) + "%");
  }
  // The marks held are the medals a win would give now: the award's own rule, so they never disagree.
  const int medals = LevelMap::MedalsForInk(currentInk, budgetInk);
  // Only the marks from index `medals` upward are touched: with 2 medals left just the third turns
  // to lost, with 0 all three do.
  for (size_t i = static_cast<size_t>(medals); i < starProgessImages.size(); ++i) {
    if (Image* mark = starProgessImages[i].Get()) mark->SetSprite(medalSprite1);
  }
}

void GameUI::ShowCount(Text& counter, std::string text) {
  // The comparison needs the text still on screen, so it has to come before SetText.
  if (counter.GetText() != text) Poppop(counter.GetGameObject());
  counter.SetText(std::move(text));
}

void GameUI::SetRequirement_Mode1(int maxInkValue, int currentStar, int totalStar, bool /*isSliceLimit*/) {
  maxInk = maxInkValue;
  if (Text* t = sliceModeText.Get()) {
    t->SetText("MAX");
    t->SetColor(SLICE_TEXT_COLOR);
  }
  if (Text* t = totalInkText.Get()) t->GetGameObject().SetActive(true);
  if (Text* mass = totalMassText.Get()) mass->GetGameObject().SetActive(false);
  if (Text* stars = totalStarText.Get()) {
    stars->GetGameObject().SetActive(true);
    ShowCount(*stars, std::to_string(currentStar) + "/" + std::to_string(totalStar));
  }
}

void GameUI::SetRequirement_Mode2(int maxInkValue, float currentMass, int totalMass, BlockType type,
                                  bool /*isSliceLimit*/) {
  maxInk = maxInkValue;
  if (Text* t = sliceModeText.Get()) {
    t->SetText("MAX");
    t->SetColor(SLICE_TEXT_COLOR);
  }
  if (Text* t = totalInkText.Get()) t->GetGameObject().SetActive(true);
  if (Text* stars = totalStarText.Get()) stars->GetGameObject().SetActive(false);
  Text* mass = totalMassText.Get();
  if (!mass) return;
  mass->GetGameObject().SetActive(true);
  std::string total = "/";
  total += std::to_string(totalMass);
  // The test uses the percentage with its fraction, the text the whole percent: a fraction always pops.
  if (mass->GetText() != DefaultDecimal(currentMass) + total) Poppop(mass->GetGameObject());
  mass->SetText(std::to_string(static_cast<int>(currentMass)) + total);

  if (Image* icon = mass->GetGameObject().GetComponentInChildren<Image>(true)) {
    icon->SetSprite(boxSprite);
    Color tint = Color::White();
    if (const SceneTheme* theme = SceneTheme::Instance) {
      // Only normal mode looks its chapter up; the other modes use chapter 0 together with their
      // own mode.
      const int chapter =
          levelData.mode == GameMode::normal ? Catalogue::Game().ChapterIndex(levelData.level, levelData.mode) : 0;
      tint = theme->ClassColor(static_cast<int>(type), theme->ChapterColor(chapter, levelData.mode));
    }
    icon->SetColor(tint);
  }
}

void GameUI::SetRequirement_Mode3(int maxInkValue, int currentBox, int totalZone, bool /*isSliceLimit*/) {
  maxInk = maxInkValue;
  if (Text* t = sliceModeText.Get()) {
    t->SetText("MAX");
    t->SetColor(SLICE_TEXT_COLOR);
  }
  if (Text* t = totalInkText.Get()) t->GetGameObject().SetActive(true);
  if (Text* stars = totalStarText.Get()) stars->GetGameObject().SetActive(false);
  Text* mass = totalMassText.Get();
  if (!mass) return;
  mass->GetGameObject().SetActive(true);
  ShowCount(*mass, std::to_string(currentBox) + "/" + std::to_string(totalZone));

  if (Image* icon = mass->GetGameObject().GetComponentInChildren<Image>(true)) {
    icon->SetSprite(starSprite);
    bool light = levelData.mode == GameMode::halloween;
    if (const SceneTheme* theme = SceneTheme::Instance) {
      const std::vector<PaletteEntry>& materials = theme->colors.materials;
      const int chapter = Catalogue::Game().ChapterIndex(levelData.level, levelData.mode);
      // The chapter index is checked against the palette before use, since a theme may hold fewer
      // materials than there are chapters. Halloween counts as light even when no theme is
      // present.
      if (chapter >= 0 && chapter < static_cast<int>(materials.size())) {
        light = light || materials[static_cast<size_t>(chapter)].name == "Ocean";
      }
    }
    icon->SetColor(light ? LIGHT_STAR_COLOR : Color::Black());
  }
}

void GameUI::UpdateHintAndSkipInfo() {
  // Both numbers are set to 0 first, so a count that has run out leaves no old number behind in
  // its hidden badge.
  if (Text* t = hintButtonText.Get()) t->SetText("0");
  if (Text* t = skipButtonText.Get()) t->SetText("0");
  const int hints = PrefInfo::GetTotalHint();
  const int skips = PrefInfo::GetTotalSkip();
  SetShown(hintAmountPanel, hints > 0);
  if (hints > 0) {
    if (Text* t = hintButtonText.Get()) t->SetText(std::to_string(hints));
  }
  SetShown(skipAmountPanel, skips > 0);
  if (skips > 0) {
    if (Text* t = skipButtonText.Get()) t->SetText(std::to_string(skips));
  }
}

void GameUI::Show() {
  GetGameObject().SetActive(true);
  // A slide still running is stopped first, or two routines would pull the same transform in
  // opposite directions. Cutting off a Hide this way also means its Deactive does not run, so
  // isFirstGame keeps its value.
  if (slide_) StopRoutine(slide_);
  slide_ = StartRoutine(Slide(true));
}

void GameUI::Hide() {
  if (GetGameObject().ActiveSelf()) {
    if (slide_) StopRoutine(slide_);
    slide_ = StartRoutine(Slide(false));
  }
  didShowMaxSlice = false;
}

// Moves by a share per frame, not per second, so its duration follows the frame rate. Sliding in
// starts at x = 500; the first step goes to 335, and the seventh passes 0 and ends the loop. The
// final assignment then removes the overshoot. Sliding out mirrors this, but starts from wherever
// the HUD stands, so it can take over from an unfinished slide in.
Routine GameUI::Slide(bool in) {
  Transform& t = GetTransform();
  if (in) {
    t.SetLocalPosition(OUT_POSITION);
    while (t.LocalPosition().x > 0.0f) {
      t.SetLocalPosition(Lerp(t.LocalPosition(), IN_OVERSHOOT, SLIDE_RATE));
      co_await NextFrame();
    }
    t.SetLocalPosition({0, 0});
  } else {
    while (t.LocalPosition().x < OUT_POSITION.x) {
      t.SetLocalPosition(Lerp(t.LocalPosition(), OUT_OVERSHOOT, SLIDE_RATE));
      co_await NextFrame();
    }
    t.SetLocalPosition(OUT_POSITION);
    // The id is cleared before the object is switched off, so a later Show finds no finished
    // routine to stop.
    slide_ = 0;
    Deactive();
    co_return;
  }
  slide_ = 0;
}

void GameUI::Active() { GetGameObject().SetActive(true); }

void GameUI::Deactive() {
  GetGameObject().SetActive(false);
  isFirstGame = true;
}

void GameUI::Clean() {
  countWarning = 0;
  canPress = true;
  UpdateHintAndSkipInfo();
  // Has to precede the reset below: without a capture, defPos and defScale still hold their
  // initial values and the label would be sent to the wrong place.
  CaptureLabel();
  SetShown(startPosPointer, false);
  SetShown(endPosPointer, false);
  if (GameObject* label = sliceTextTransform.Get()) {
    label->GetTransform().SetLocalPosition(defPos);
    label->GetTransform().SetLocalScale(defScale);
  }
  if (GameObject* bottom = bottomPanel.Get()) {
    bottom->GetTransform().SetLocalPosition(PrefInfo::IsUsingAd() ? BOTTOM_WITH_AD : BOTTOM_WITHOUT_AD);
  }
}

void GameUI::WaitShowResult(int level, int totalStar) { StartRoutine(ResultWait(level, totalStar)); }

Routine GameUI::ResultWait(int level, int totalStar) {
  while (MessagePanel::Instance && MessagePanel::Instance->isInkActive()) co_await NextFrame();
  // The countdown starts only after the ink message has closed. At 60 frames a second it lasts
  // about 42 frames, and each frame looks at stopWaiting before taking time off. A stop is used up
  // by the wait it ends.
  float timer = RESULT_WAIT_SECONDS;
  while (timer > 0.0f) {
    co_await NextFrame();
    if (stopWaiting) {
      stopWaiting = false;
      co_return;
    }
    timer -= GetTime().DeltaTime();
  }
  if (ResultPanel* result = ResultPanel::Instance) {
    result->Active();
    result->SetUp(level, totalStar);
  }
}

void GameUI::StopWaitForResult() {
  stopWaiting = true;
  // Takes the request back after a moment, so a stop made while no wait runs does not swallow the
  // result panel of a later win.
  Invoke("ResetStop", STOP_HOLD_SECONDS, [this] { stopWaiting = false; });
}

void GameUI::Retry() {
  if (!canPress) return;
  isFirstGame = false;
  ++retryCount;
  if (GameController::Instance) GameController::Instance->Retry();
}

void GameUI::Back() {
  if (!canPress) return;
  BackToHome();
}

// Does not test canPress, unlike Back, so code can leave the level while the buttons are shut.
// Setting isFirstGame lets the next daily level open with its pan again.
void GameUI::BackToHome() {
  isFirstGame = true;
  retryCount = 0;
  if (GameController::Instance) GameController::Instance->Close();
}

void GameUI::ShowHintPanel() {
  if (!canPress) return;
  FireBaseManager::LogPressHint();
  // A level whose hint is already bought shows it again for free: the out-of-hints panel, with its
  // video offer, would ask the player to pay twice.
  const LevelMap* map = CurrentLevelMap();
  const bool paid = map && PrefInfo::IsHintUsedForThisLevel(map->levelData.level, map->levelData.mode);
  if (PrefInfo::GetTotalHint() > 0 || paid) {
    Hint();
    return;
  }
  // Without a hint panel in the scene the input stays: nothing would give it back.
  if (!HintPanel::Instance) return;
  canPress = false;
  HintPanel::Instance->Active();
  if (DrawingManager::Instance) DrawingManager::Instance->RenewList();
}

void GameUI::ShowSkipPanel() {
  if (!canPress) return;
  FireBaseManager::LogPressSkip();
  if (!SkipPanel::Instance) return;
  // The gate is shut only once the panel is known to exist, for the same reason as in
  // ShowHintPanel.
  canPress = false;
  SkipPanel::Instance->Active();
}

void GameUI::Hint() {
  LevelMap* map = CurrentLevelMap();
  // The counts are refreshed only when UseHint reports success. Hint does not look at canPress
  // itself; ShowHintPanel has done so before calling it.
  if (HintManager::Instance && map && HintManager::Instance->UseHint(*map)) UpdateHintAndSkipInfo();
}

void GameUI::Skip() {
  LevelMap* map = CurrentLevelMap();
  if (HintManager::Instance && map && HintManager::Instance->UseSkip(*map)) UpdateHintAndSkipInfo();
}

void GameUI::HintStuck() {
  if (HintPanel_Stuck::Instance) HintPanel_Stuck::Instance->Active();
}

}  // namespace inkleap
