#pragma once
// The main menu as the app root and the level-play controller see it. The menu arrives with the
// menus work; until the scene has one, the app root's reference is null and the game goes
// straight from a level to the next.

#include "platform/core/Component.h"
#include "progress/GameTypes.h"

namespace inkleap {

// The main menu.
class MenuController : public Component {
 public:
  // The mode whose levels the menu shows.
  virtual GameMode SelectedMode() const = 0;
  // Forgets the menu's state, shows it (sliding in) and builds its level grid.
  virtual void Clean() = 0;
  virtual void Show() = 0;
  virtual void SetUp() = 0;
  // Slides the menu out.
  virtual void Hide() = 0;
  // Switches to the hardest mode; scrolls the grid to its top.
  virtual void HardestMode() = 0;
  virtual void BackToTop() = 0;
};

}  // namespace inkleap
