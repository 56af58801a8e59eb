#pragma once
// Builds the main menu on its own canvas (drawn under the HUD's, whose panels open over it): the
// scroll view with the title and every mode's level grid, the header with the medal total, the
// finished count and the settings button, the mode carousel, the jump controls and the bottom
// buttons. Slots are left for the spin button and the shop button (`SpinSlot`, `ShopSlot`).

namespace inkleap {

class Canvas;
class Exit;
class MenuController;
class Scene;

// What the menu hands to the rest of the scene.
struct MainMenuParts {
  MenuController* menu = nullptr;
  Canvas* canvas = nullptr;
  // The header's settings button, which opens the settings panel; the spin wheel's and the
  // shop's buttons, which open them.
  class Button* settingsButton = nullptr;
  class Button* spinButton = nullptr;
  class Button* shopButton = nullptr;
};

// The menu and its canvas; `exit` is the exit confirmation back opens.
MainMenuParts CreateMainMenu(Scene& scene, Exit* exit);

// The exit confirmation panel on `canvas`.
Exit& CreateExitPanel(Canvas& canvas);

}  // namespace inkleap
