#include "ui/BackButton.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/InputState.h"
#include "ui/IOnBack.h"
#include "ui/Panel.h"

namespace inkleap {

namespace {

bool NameContains(IOnBack& listener, std::string_view part) {
  return listener.DisplayName().find(part) != std::string::npos;
}

}  // namespace

void BackButton::Awake() {
  if (Instance) return;
  Instance = this;
  listenners.clear();
}

void BackButton::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void BackButton::Prune() {
  std::erase_if(listenners, [](const Handle<Component>& h) { return !h; });
}

IOnBack* BackButton::Top() {
  Prune();
  return listenners.empty() ? nullptr : dynamic_cast<IOnBack*>(listenners.back().Get());
}

bool BackButton::Contains(const IOnBack& listener) const {
  const auto* component = dynamic_cast<const Component*>(&listener);
  return std::any_of(listenners.begin(), listenners.end(),
                     [component](const Handle<Component>& h) { return h.Get() == component; });
}

void BackButton::SetUp(IOnBack& listener) {
  auto* component = dynamic_cast<Component*>(&listener);
  assert(component && "a back listener must be a component");
  RaiseOverOpenPanels(component->GetGameObject());
  if (Contains(listener)) return;
  StartRoutine(PushNextFrame(Handle<Component>(component)));
}

Routine BackButton::PushNextFrame(Handle<Component> listener) {
  co_await NextFrame();
  // Two registrations in one frame would otherwise both land.
  Component* component = listener.Get();
  if (!component || Contains(*dynamic_cast<IOnBack*>(component))) co_return;
  listenners.push_back(listener);
}

void BackButton::Update() {
  if (timer > 0.0f) {
    // Unscaled: panels open over a frozen level (time scale 0), where scaled time would keep
    // the key locked for good.
    timer -= GetTime().UnscaledDeltaTime();
    return;
  }
  const InputState* input = GetScene().Services().Find<InputState>();
  if (!input || !input->BackPressed() || !canPress) return;
  // A full-screen ad holds the key as it holds the pointer: the game under it does not move on
  // (home, or out of the level) while the player is still looking at the ad.
  const IAdNetwork* ads = GetScene().Services().Find<IAdNetwork>();
  if (ads && ads->IsShowing()) return;
  IOnBack* top = Top();
  if (!top) return;
  canPress = false;
  timer = NameContains(*top, GAME_NAME) ? GAME_LOCK_SECONDS : LOCK_SECONDS;
  Back(true);
}

void BackButton::Back(bool isByKeyPressed) {
  IOnBack* top = Top();
  if (!top) {
    canPress = true;
    return;
  }
  const Handle<Component> topHandle = listenners.back();
  if (isByKeyPressed) top->OnBack();
  if (NameContains(*top, MENU_NAME)) return;
  // Pop that same listener, wherever its handler left it.
  const auto it = std::find(listenners.rbegin(), listenners.rend(), topHandle);
  // A reverse iterator's base() lies one past its element: in [A, B, C] with `it` at C, it.base()
  // is the end and std::next(it).base() is C.
  if (it != listenners.rend()) listenners.erase(std::next(it).base());
}

void BackButton::Done() {
  Prune();
  if (!listenners.empty()) canPress = true;
}

}  // namespace inkleap
