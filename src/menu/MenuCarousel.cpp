// The mode carousel at the top of the main menu: the chosen mode's button in the middle, large
// and white, the other two at the sides, small and dimmed. A tap on a side button rotates it to
// the middle and switches the menu to its mode; `canChange` locks the carousel while it turns.

#include <cmath>

#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Scene.h"
#include "platform/services/NetworkStatus.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/MasterControl.h"
#include "sound/SoundManager.h"
#include "ui/ConnectionCheckUI.h"
#include "ui/MessagePanel.h"

namespace inkleap {

namespace {

constexpr float SIDE_X = 90.0f;
constexpr float OFF_STAGE_X = 250.0f;
constexpr float MIDDLE_SCALE = 1.3f;
constexpr Color SIDE_CONTENT{0, 0, 0, 100.0f / 255.0f};
constexpr float MOVE_SNAP = 1.0f;
constexpr float SCALE_SNAP = 0.05f;
constexpr float COLOR_SECONDS = 0.15f;
constexpr float TWEEN_SHARE = 0.3f;
constexpr float FIRST_WAIT_SECONDS = 0.14f;
constexpr float LAST_WAIT_SECONDS = 0.15f;
constexpr float SETTLE_SECONDS = 0.25f;
constexpr float TAP_VOLUME = 0.4f;

int Wrap(int index) { return (index % 3 + 3) % 3; }

float ColorDistance(Color a, Color b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a);
}

// The image colour of a carousel button (its mode's colour).
Color ButtonColor(const Handle<GameObject>& button) {
  const GameObject* b = button.Get();
  const Image* image = b ? b->GetComponent<Image>() : nullptr;
  return image ? image->GetColor() : Color::White();
}

}  // namespace

void MenuController::ChooseDirection(int index) {
  const GameObject* button = modeButtons[static_cast<size_t>(index)].Get();
  const float x = button ? button->GetTransform().LocalPosition().x : 0.0f;
  if (x > 0) {
    fromRight = true;
    ScrollLeft();
  } else if (x < 0) {
    fromRight = false;
    ScrollRight();
  } else {
    canChange = true;
  }
}

void MenuController::SnapCarousel() {
  canChange = true;
  for (int i = 0; i < 3; ++i) {
    GameObject* button = modeButtons[static_cast<size_t>(i)].Get();
    if (!button) continue;
    const int slot = Wrap(i - currentButtonIndex + 1);  // 0 left, 1 middle, 2 right
    const bool middle = slot == 1;
    button->SetActive(true);
    button->GetTransform().SetLocalPosition({(slot - 1) * SIDE_X, 0});
    button->GetTransform().SetLocalScale(middle ? Vec2{MIDDLE_SCALE, MIDDLE_SCALE} : Vec2{1, 1});
    const Color content = middle ? Color::White() : SIDE_CONTENT;
    if (GameObject* label = button->Child(0)) {
      if (Text* text = label->GetComponent<Text>()) text->SetColor(content);
    }
    if (GameObject* icon = button->Child(1)) {
      if (Image* image = icon->GetComponent<Image>()) image->SetColor(content);
    }
  }
  if (GameObject* indicator = pointTransform.Get()) {
    indicator->SetActive(true);
    indicator->GetTransform().SetLocalScale({1, 1});
    if (Image* image = indicator->GetComponent<Image>()) {
      image->SetColor(ButtonColor(modeButtons[static_cast<size_t>(currentButtonIndex)]));
    }
  }
  if (Image* play = middleButton.Get()) {
    play->GetTransform().SetLocalScale({1, 1});
    play->SetColor(ButtonColor(modeButtons[static_cast<size_t>(currentButtonIndex)]));
  }
}

void MenuController::FollowModeOnCarousel() {
  int index = -1;
  switch (currentSelectedMode) {
    case GameMode::hardest: index = 0; break;
    case GameMode::normal: index = 1; break;
    case GameMode::challenge: index = 2; break;
    default: return;  // an event mode has no carousel button
  }
  if (index == currentButtonIndex || !canChange) return;
  canChange = false;
  ChooseDirection(index);
}

void MenuController::SelectModeButton(int index) {
  if (!canChange || index < 0 || index > 2) return;
  canChange = false;
  if (index == 1) {
    ChooseDirection(1);
    HotStart();
  } else {
    if (ConnectionCheckUI* check = connectionCheckUI.Get()) {
      check->Active();
      check->Close();
    }
    if (Online()) {
      ChooseDirection(index);
      if (index == 0) {
        OpenHardestMode();
      } else {
        OpenDailyChallenge();
      }
    } else {
      ShowNoConnection();
      canChange = true;
    }
  }
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::popUpOpen, TAP_VOLUME);
}

void MenuController::ScrollLeft() {
  StartRoutine(RotateLeft(currentButtonIndex));
  currentButtonIndex = Wrap(currentButtonIndex + 1);
}

void MenuController::ScrollRight() {
  StartRoutine(RotateRight(currentButtonIndex));
  currentButtonIndex = Wrap(currentButtonIndex - 1);
}

Routine MenuController::RotateLeft(int middle) { return Rotate(middle, Wrap(middle + 1), middle, Wrap(middle - 1), 1.0f); }

Routine MenuController::RotateRight(int middle) { return Rotate(middle, Wrap(middle - 1), middle, Wrap(middle + 1), -1.0f); }

// `comes` goes to the middle, `leaves` (the old middle) to the side it came from opposite, and
// `wraps` leaves the stage on one side and comes back on the other. `side` is +1 when the
// right-hand button comes (a left rotation).
Routine MenuController::Rotate(int, int comes, int leaves, int wraps, float side) {
  const Handle<GameObject> come = modeButtons[static_cast<size_t>(comes)];
  const Handle<GameObject> leave = modeButtons[static_cast<size_t>(leaves)];
  const Handle<GameObject> wrap = modeButtons[static_cast<size_t>(wraps)];
  if (GameObject* indicator = pointTransform.Get()) indicator->SetActive(false);
  StartRoutine(TweenPlayButton(ButtonColor(come)));
  StartRoutine(MoveToPosition(come, {0, 0}));
  StartRoutine(Rescale(come, {MIDDLE_SCALE, MIDDLE_SCALE}));
  StartRoutine(ChangeToColor(come, Color::White()));
  StartRoutine(MoveToPosition(leave, {-SIDE_X * side, 0}));
  StartRoutine(Rescale(leave, {1, 1}));
  StartRoutine(ChangeToColor(leave, SIDE_CONTENT));
  StartRoutine(MoveToPosition(wrap, {-OFF_STAGE_X * side, 0}));
  StartRoutine(Rescale(wrap, {1, 1}));
  co_await Seconds(FIRST_WAIT_SECONDS);
  if (GameObject* w = wrap.Get()) w->SetActive(false);
  co_await NextFrame();
  if (GameObject* w = wrap.Get()) {
    w->GetTransform().SetLocalPosition({OFF_STAGE_X * side, 0});
    w->SetActive(true);
  }
  co_await NextFrame();
  StartRoutine(MoveToPosition(wrap, {SIDE_X * side, 0}));
  StartRoutine(Rescale(wrap, {1, 1}));
  co_await NextFrame();
  if (GameObject* indicator = pointTransform.Get()) {
    indicator->SetActive(true);
    if (Image* image = indicator->GetComponent<Image>()) image->SetColor(ButtonColor(come));
    indicator->GetTransform().SetLocalScale({0, 0});
    StartRoutine(Rescale(pointTransform, {1, 1}));
  }
  co_await Seconds(LAST_WAIT_SECONDS);
  canChange = true;
  // The buttons are still gliding the last few units: a turn to a mode chosen meanwhile waits for
  // them, since two glides of one button would pull against each other.
  co_await Seconds(SETTLE_SECONDS);
  FollowModeOnCarousel();
}

Routine MenuController::MoveToPosition(Handle<GameObject> t, Vec2 to) {
  while (t && t->ActiveInHierarchy()) {
    const Vec2 at = t->GetTransform().LocalPosition();
    if ((at - to).Length() <= MOVE_SNAP) break;
    t->GetTransform().SetLocalPosition(Lerp(at, to, TWEEN_SHARE));
    co_await NextFrame();
  }
  if (t && t->ActiveInHierarchy()) t->GetTransform().SetLocalPosition(to);
}

Routine MenuController::Rescale(Handle<GameObject> t, Vec2 to) {
  // The button's label and icon follow its scale (they are its children).
  while (t && (t->GetTransform().LocalScale() - to).Length() > SCALE_SNAP) {
    t->GetTransform().SetLocalScale(Lerp(t->GetTransform().LocalScale(), to, TWEEN_SHARE));
    co_await NextFrame();
  }
  if (t) t->GetTransform().SetLocalScale(to);
}

Routine MenuController::ChangeToColor(Handle<GameObject> button, Color c) {
  // The label (child 0) and the icon (child 1) of a carousel button.
  float timer = 0.0f;
  auto graphics = [&button]() {
    std::array<Graphic*, 2> found{};
    if (GameObject* b = button.Get()) {
      if (GameObject* label = b->Child(0)) found[0] = label->GetComponent<Text>();
      if (GameObject* icon = b->Child(1)) found[1] = icon->GetComponent<Image>();
    }
    return found;
  };
  while (timer < COLOR_SECONDS) {
    bool differs = false;
    for (Graphic* g : graphics()) {
      if (!g || ColorDistance(g->GetColor(), c) < 1e-4f) continue;
      differs = true;
      g->SetColor(Lerp(g->GetColor(), c, TWEEN_SHARE));
    }
    if (!differs) break;
    timer += GetTime().DeltaTime();
    co_await NextFrame();
  }
  for (Graphic* g : graphics()) {
    if (g) g->SetColor(c);
  }
}

Routine MenuController::TweenPlayButton(Color te) {
  Image* play = middleButton.Get();
  if (!play) co_return;
  const Handle<Image> handle(play);
  Animator* idle = play->GetGameObject().GetComponent<Animator>();
  if (idle) idle->SetEnabled(false);
  while (handle && handle->GetTransform().LocalScale().x > 0) {
    handle->GetTransform().SetLocalScale(Lerp(handle->GetTransform().LocalScale(), Vec2{-0.05f, -0.05f}, 0.5f));
    co_await NextFrame();
  }
  if (!handle) co_return;
  handle->SetColor(te);
  while (handle && handle->GetTransform().LocalScale().x < 1) {
    handle->GetTransform().SetLocalScale(Lerp(handle->GetTransform().LocalScale(), Vec2{1.05f, 1.05f}, TWEEN_SHARE));
    co_await NextFrame();
  }
  if (!handle) co_return;
  handle->GetTransform().SetLocalScale({1, 1});
  if (Animator* a = handle->GetGameObject().GetComponent<Animator>()) a->SetEnabled(true);
}

}  // namespace inkleap
