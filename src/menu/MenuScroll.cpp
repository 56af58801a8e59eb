// The main menu's scrolling: the chapter under view and the chapter window, the jump controls'
// tints, the background that follows the chapter, the jumps (top, current level, bottom), the
// slides, and the desktop's wheel and Page Up / Page Down / Home / End.

#include <algorithm>
#include <cmath>
#include <optional>

#include "menu/LevelButtonManager.h"
#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "progress/Catalogue.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"
#include "theme/SceneTheme.h"
#include "services/FireBaseManager.h"
#include "ui/BackButton.h"

namespace inkleap {

namespace {

// The jump controls light up past these distances, menu units.
constexpr float TOP_SHOWN_BEYOND = 600.1f;
constexpr float CURRENT_SHOWN_BEYOND = 200.0f;
constexpr float BOTTOM_SHOWN_BEFORE = 200.0f;
// A jump ends this close to its target.
constexpr float JUMP_SNAP = 1.0f;

void Tint(const Handle<Image>& image, Color color) {
  if (Image* i = image.Get()) i->SetColor(color);
}

// A jump control keeps its own colours; the tint's alpha dims its face and its icon alike.
void TintJump(const Handle<Image>& image, Color color) {
  Image* face = image.Get();
  if (!face) return;
  face->SetAlpha(color.a);
  if (GameObject* icon = face->GetGameObject().Find("Icon")) {
    if (Image* i = icon->GetComponent<Image>()) i->SetAlpha(color.a);
  }
}

}  // namespace

float MenuController::ScrollY() const {
  const RectTransform* content = menuHolderTransform.Get();
  return content ? content->GetTransform().LocalPosition().y : 0.0f;
}

float MenuController::MaxScrollY() const {
  const RectTransform* content = menuHolderTransform.Get();
  const ScrollRect* scroll = scrollView.Get();
  if (!content || !scroll) return 0.0f;
  return std::max(0.0f, content->Size().y - scroll->Viewport().Size().y);
}

void MenuController::SetScrollY(float y) {
  if (RectTransform* content = menuHolderTransform.Get()) {
    const Vec2 p = content->GetTransform().LocalPosition();
    content->GetTransform().SetLocalPosition({p.x, y});
  }
}

void MenuController::Update() {
  ReadScrollKeys();
  TrackScroll();
}

void MenuController::TrackScroll() {
  const float y = ScrollY();
  const int chapters = Catalogue::Game().GetTotalChapter(currentSelectedMode);
  const int c = static_cast<int>(std::floor((y + topHeight) / chapterHeight)) - 1;
  if (c != current) {
    current = c;
    if (LevelButtonManager* grid = levelButtonManager.Get()) grid->ShowChapter(c, currentSelectedMode);
  }
  TintJump(backToTOpImage, y > TOP_SHOWN_BEYOND ? shown : hiden);
  TintJump(toLevelImage, std::fabs(y - (topHeight + chapterHeight * currentChapter)) > CURRENT_SHOWN_BEYOND ? shown : hiden);
  TintJump(toBottomImage, y < topHeight + chapterHeight * (chapters - 1) - BOTTOM_SHOWN_BEFORE ? shown : hiden);
  if (isClosing) return;
  const SceneTheme* theme = SceneTheme::Instance;
  if (theme && !theme->colors.backgrounds.empty()) {
    const std::vector<Color>& colors = theme->colors.backgrounds;
    switch (currentSelectedMode) {
      case GameMode::normal:
        if (c >= 0 && c < static_cast<int>(colors.size())) {
          currentBackGroundColor = Lerp(currentBackGroundColor, colors[static_cast<size_t>(c)], BACKGROUND_SHARE);
        } else {
          currentBackGroundColor = colors.front();
        }
        break;
      case GameMode::hardest:
      case GameMode::challenge:
      case GameMode::halloween:
        currentBackGroundColor = theme->ChapterBackground(0, currentSelectedMode);
        break;
      default: break;
    }
  }
  Tint(backGroundImage, currentBackGroundColor);
}

void MenuController::ReadScrollKeys() {
  const InputState* input = GetScene().Services().Find<InputState>();
  if (!input) return;
  // Only the menu itself scrolls: not while a panel is open over it or the menu slides.
  const BackButton* back = BackButton::Instance;
  if (isClosing || (back && back->listenners.size() > 1)) return;
  const float view = scrollView ? scrollView->Viewport().Size().y : topHeight;
  const float page = std::max(view - PAGE_OVERLAP, WHEEL_STEP);
  if (input->WheelDelta() != 0.0f) {
    if (jump_ != 0) StopRoutine(jump_);
    jump_ = 0;
    if (ScrollRect* scroll = scrollView.Get()) scroll->StopMovement();
    SetScrollY(std::clamp(ScrollY() - input->WheelDelta() * WHEEL_STEP, 0.0f, MaxScrollY()));
  }
  if (input->NavKeyPressed(NavKey::PageDown)) StartJump(JumpTo(std::min(ScrollY() + page, MaxScrollY()), TOP_SHARE, JUMP_SNAP));
  if (input->NavKeyPressed(NavKey::PageUp)) StartJump(JumpTo(std::max(ScrollY() - page, 0.0f), TOP_SHARE, JUMP_SNAP));
  if (input->NavKeyPressed(NavKey::Home)) BackToTop();
  if (input->NavKeyPressed(NavKey::End)) GoToBottom();
}

void MenuController::StartJump(Routine routine) {
  if (jump_ != 0) StopRoutine(jump_);
  if (ScrollRect* scroll = scrollView.Get()) scroll->StopMovement();
  jump_ = StartRoutine(std::move(routine));
}

Routine MenuController::JumpTo(float target, float share, float snap) {
  // A target past the end of the list would be pulled back by the scroll view for ever.
  target = std::clamp(target, 0.0f, MaxScrollY());
  const InputState* input = GetScene().Services().Find<InputState>();
  while (std::fabs(ScrollY() - target) > snap) {
    // A finger on the screen takes the scroll over where it is.
    if (input && input->PointerHeld()) {
      jump_ = 0;
      co_return;
    }
    SetScrollY(Lerp(ScrollY(), target, share));
    if (ScrollRect* scroll = scrollView.Get()) scroll->StopMovement();
    co_await NextFrame();
  }
  SetScrollY(target);
  jump_ = 0;
}

void MenuController::BackToTop() {
  FireBaseManager::LogTopPress();
  StartJump(JumpTo(0.0f, TOP_SHARE, JUMP_SNAP));
}

std::optional<float> MenuController::CurrentLevelScrollY() const {
  const int chapters = Catalogue::Game().GetTotalChapter(currentSelectedMode);
  const int perChapter = Catalogue::Game().GetTotalLevelPerChapter(currentSelectedMode);
  if (chapters <= 0 || perChapter <= 0) return std::nullopt;  // nothing to scroll to in a mode without levels
  const int k = std::clamp(PrefInfo::GetTotalUnlockedLevel(currentSelectedMode) / perChapter + 1, 1, chapters);
  return chapterHeight * (k - 1) + CHAPTER_TARGET_OFFSET;
}

bool MenuController::ShowsCurrentLevel() const {
  const std::optional<float> target = CurrentLevelScrollY();
  if (!target || jump_ != 0) return false;
  return std::fabs(ScrollY() - std::clamp(*target, 0.0f, MaxScrollY())) <= JUMP_SNAP;
}

void MenuController::ToCurrent() {
  FireBaseManager::LogToCurrentPress();
  GlideToCurrent();
}

void MenuController::GlideToCurrent() {
  if (const std::optional<float> target = CurrentLevelScrollY()) {
    StartJump(JumpTo(*target, CURRENT_SHARE, JUMP_SNAP));
  }
}

void MenuController::GoToBottom() {
  FireBaseManager::LogBottomPress();
  const int chapters = Catalogue::Game().GetTotalChapter(currentSelectedMode);
  if (chapters <= 0) return;
  StartJump(JumpTo(chapterHeight * (chapters - 1) + CHAPTER_TARGET_OFFSET, BOTTOM_SHARE, JUMP_SNAP));
}

}  // namespace inkleap
