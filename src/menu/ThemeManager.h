#pragma once
// The mode's dressing: every themed element and the groups of objects that exist only in one
// mode's look, switched to a mode in one call. The menu calls it whenever it shows a mode and the
// HUD when a level starts.

#include <vector>

#include "menu/UIComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "progress/GameTypes.h"

namespace inkleap {

class GameObject;

// The objects that belong to one mode's dressing.
struct ModeThemeComponent {
  std::vector<Handle<GameObject>> components;
  void Show();
  void Hide();
};

// Knows every themed element and switches them to a mode in one call.
class ThemeManager : public Component {
 public:
  // The scene's one manager (the first created), or null.
  inline static ThemeManager* Instance = nullptr;

  std::vector<Handle<UIComponent>> components;
  // Entry i dresses GameMode value i.
  std::vector<ModeThemeComponent> themeComponents;

  // Sets every registered element up.
  void Init();
  // Registers an element unless it is registered already.
  void Add(UIComponent& c);
  // Applies `mode` to every element and shows only `mode`'s dressing.
  void ChangeTheme(GameMode mode);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace inkleap
