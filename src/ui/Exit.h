#pragma once
// The exit confirmation, opened by the back key on the main menu: quit, or close and stay.

#include <string_view>

#include "ui/Panel.h"

namespace inkleap {

// The exit confirmation panel; it has no content of its own.
class Exit : public Panel {
 public:
  std::string_view ClassName() const override { return "Exit"; }
  // Nothing to fill.
  void Init() override {}
  // The "yes" button: asks the application to quit through the scene's IAppQuit service.
  void Quit();
};

}  // namespace inkleap
