/*
 * Holds the one shared manager that switches the look to a mode. Awake claims Instance and sets up
 * the elements listed by then; ChangeTheme passes the mode to each live element, then toggles the
 * object groups. Empty handles are skipped.
 */
#include "menu/ThemeManager.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace inkleap {

void ModeThemeComponent::Show() {
  for (const Handle<GameObject>& object : components) {
    if (GameObject* o = object.Get()) o->SetActive(true);
  }
}

void ModeThemeComponent::Hide() {
  for (const Handle<GameObject>& object : components) {
    if (GameObject* o = object.Get()) o->SetActive(false);
  }
}

void ThemeManager::Awake() {
  if (Instance) return;
  Instance = this;
  Init();
}

void ThemeManager::OnDestroy() {
  // Only the holder clears Instance, so destroying a duplicate leaves the first manager in place.
  if (Instance == this) Instance = nullptr;
}

void ThemeManager::Init() {
  for (const Handle<UIComponent>& c : components) {
    if (UIComponent* element = c.Get()) element->SetUp();
  }
}

void ThemeManager::Add(UIComponent& c) {
  const Handle<UIComponent> handle(&c);
  if (std::find(components.begin(), components.end(), handle) == components.end()) components.push_back(handle);
}

void ThemeManager::ChangeTheme(GameMode mode) {
  for (const Handle<UIComponent>& c : components) {
    if (UIComponent* element = c.Get()) element->Change(mode);
  }
  if (themeComponents.empty()) return;
  const int shown = ModeValue(mode);
  // Hiding comes before showing, so an object listed in groups 0 and 2 ends up active for mode 0.
  // A value with no group hides them all.
  for (int i = 0; i < static_cast<int>(themeComponents.size()); ++i) {
    if (i != shown) themeComponents[static_cast<size_t>(i)].Hide();
  }
  if (shown >= 0 && shown < static_cast<int>(themeComponents.size())) themeComponents[static_cast<size_t>(shown)].Show();
}

}  // namespace inkleap
