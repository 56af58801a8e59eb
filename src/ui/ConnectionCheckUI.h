#pragma once
// The "Please wait" indicator the main menu shows while it checks the connection: its text cycles
// through growing and shrinking dots every half second while it is shown. It is not a back-stack
// listener.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace inkleap {

class Text;

// The waiting indicator; see the top of this file.
class ConnectionCheckUI : public Component {
 public:
  // Seconds each step of the cycle shows.
  static constexpr float STEP_SECONDS = 0.5f;
  // Name of the closing animation's trigger.
  static constexpr const char* CLOSE_TRIGGER = "Close";

  // The text that cycles.
  Handle<Text> text;
  // The cycle is running.
  bool isAnimating = false;

  // Shows the indicator and starts the cycle.
  void Active();
  // Stops the cycle and hides the indicator.
  void Deactive();
  // If shown, Back().
  void Close();
  // Fires the "Close" animation (with no Animator, hides at once).
  void Back();
  // The back key: Back().
  void OnBack();
  // The indicator is shown.
  bool IsActive() const;

 private:
  Routine Animate();

  RoutineId animation_ = 0;
  bool closeStepAdded_ = false;
};

}  // namespace inkleap
