#pragma once
// A panel opened over a level holds the level's input (the HUD's canPress) while it is shown, so
// a tap on the panel never draws in the level under it; it gives the input back as it hides.

namespace inkleap {

class LevelInputHold {
 public:
  // Takes the input from the level on screen, if there is one that has it.
  void Take();
  // Keeps holding it: a message box opened over the panel gives the level its input back as it
  // closes; call it once a frame while the panel is shown.
  void Keep();
  // Gives back what Take took (nothing when it took nothing).
  void Give();

 private:
  bool held_ = false;
};

}  // namespace inkleap
