#pragma once
// The mode's decorations (title, frame art). It arrives with the menus work; until the scene has
// one, Instance is null and the level keeps its look.

#include "platform/core/Component.h"
#include "progress/GameTypes.h"

namespace inkleap {

// Switches the decorations to a mode.
class ThemeManager : public Component {
 public:
  // The scene's one manager, or null.
  inline static ThemeManager* Instance = nullptr;
  // Shows the decorations of `mode`.
  virtual void ChangeTheme(GameMode mode) = 0;
};

}  // namespace inkleap
