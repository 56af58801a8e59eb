#pragma once
// The stuck prompt: a hint offer after many retries. It arrives with the hints-and-results work; until the
// scene has one, Instance is null and the HUD and the level-play controller do not open it.

#include "platform/core/Component.h"

namespace inkleap {

// The stuck prompt: a hint offer after many retries.
class HintPanel_Stuck : public Component {
 public:
  // The scene's one panel, or null.
  inline static HintPanel_Stuck* Instance = nullptr;

  // Opens the panel over the level.
  virtual void Active() = 0;
  // The panel is shown.
  virtual bool IsShown() const = 0;
};

}  // namespace inkleap
