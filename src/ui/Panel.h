#pragma once
// The protocol every pop-up follows: Active shows it and registers it with the back stack, Back
// plays its "Close" animation, whose end hides it (Deactive), Close is its own close button and
// OnBack answers the back key. Each panel sits on its own object and is shown by activating it.
// While it closes, its close button and the back key do nothing: a second press would restart
// the animation and pop the back stack once more.

#include <functional>

#include "platform/core/Component.h"
#include "ui/IOnBack.h"

namespace inkleap {

class Animator;
class GameObject;

// Base of the game's plain panels; see the top of this file.
class Panel : public Component, public IOnBack {
 public:
  // Name of the closing animation's trigger (and of its clip, whose end hides the panel).
  static constexpr const char* CLOSE_TRIGGER = "Close";

  // Brings the shown content up to date; nothing by default.
  virtual void Refresh() {}
  // Plays the pop-up sound, registers with the back stack and shows the panel.
  virtual void Active();
  // Fills the panel's content.
  virtual void Init() = 0;
  // The panel's own close button: click sound, Back(), then pops the back stack without OnBack.
  virtual void Close();
  // The back key: Back() only (the stack pops itself).
  void OnBack() override;

  // Tells the back stack the panel finished hiding and hides it.
  virtual void Deactive();
  // Fires the "Close" animation and plays the closing sound; the animation's end calls Deactive.
  // A panel with no Animator hides at once.
  void Back();

  // The panel is shown (until its closing animation ends).
  bool IsActive() const;
  // Back() ran and the panel has not hidden yet.
  bool IsClosing() const { return closing_; }

  // Gives a panel's object the usual animator: a pop-in as it shows and the "Close" clip.
  static Animator& AddPopUpAnimator(GameObject& panelObject);
  // Fires the "Close" animation of `panelObject`, whose end calls `hide` (added to the animator the
  // first time, as `stepAdded` records); with no Animator it calls `hide` at once.
  static void PlayClose(GameObject& panelObject, bool& stepAdded, const std::function<void()>& hide);

 protected:
  // Shows the panel's object, open again for its buttons and the back key.
  void Show();

 private:
  // The Animator's "Close" end step is added once.
  bool closeStepAdded_ = false;
  bool closing_ = false;
};

// Draws `panelObject` above every panel already open: at each level of its parents, the branch
// holding it moves just past the last sibling branch that holds a shown back listener (a panel,
// the menu). Everything else keeps its order, so what is drawn over every panel (the flash, the
// flying coins) stays over the panel too.
void RaiseOverOpenPanels(GameObject& panelObject);

}  // namespace inkleap
