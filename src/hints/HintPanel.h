#pragma once
// The panel offering hints when the player has none. It arrives with the hints-and-results work; until the
// scene has one, Instance is null and the HUD and the level-play controller do not open it.

#include "platform/core/Component.h"

namespace inkleap {

// The panel offering hints when the player has none.
class HintPanel : public Component {
 public:
  // The scene's one panel, or null.
  inline static HintPanel* Instance = nullptr;

  // Opens the panel over the level.
  virtual void Active() = 0;
  // The panel is shown.
  virtual bool IsShown() const = 0;
};

}  // namespace inkleap
