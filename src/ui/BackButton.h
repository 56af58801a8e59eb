#pragma once
// The back-navigation stack: every shown panel registers here as it opens, the main menu stays at
// the bottom, and the back (escape) key closes whatever is on top. After a press the key is locked
// until the closing panel has hidden itself (Done) and a short time has passed, so one press never
// closes two panels.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace inkleap {

class IOnBack;

// The game's one back stack; see the top of this file.
class BackButton : public Component {
 public:
  // The shared stack (the first one created); null before it exists and after it is destroyed.
  inline static BackButton* Instance = nullptr;

  // Lock-out after the back key leaves a listener whose name contains GAME_NAME, seconds.
  static constexpr float GAME_LOCK_SECONDS = 1.5f;
  // Lock-out after any other back press, seconds.
  static constexpr float LOCK_SECONDS = 0.4f;
  // A listener whose display name contains this is never popped (the main menu).
  static constexpr std::string_view MENU_NAME = "Menu";
  // A listener whose display name contains this gets the longer lock-out (the level-play controller).
  static constexpr std::string_view GAME_NAME = "Game";

  // The open listeners in opening order, the top last. Each is a component implementing IOnBack;
  // a destroyed one reads as null and drops out.
  std::vector<Handle<Component>> listenners;
  // False while a back press is being handled (until the closing panel calls Done).
  bool canPress = true;
  // Lock-out left after a back press, seconds of unscaled frame time.
  float timer = 0.0f;

  // Registers a listener that has just opened and draws it above every open one; it joins the
  // stack one frame later, so a back press in the frame that opened it cannot close it. A listener
  // already held is not added twice.
  void SetUp(IOnBack& listener);
  // The top listener is closing: by the back key (true: its OnBack is called first) or by its own
  // close button (false). It is popped unless its name contains "Menu"; an empty stack re-enables
  // presses.
  void Back(bool isByKeyPressed);
  // A panel finished hiding: presses are accepted again (while anything is on the stack).
  void Done();

  // The listener on top, or null when the stack is empty.
  IOnBack* Top();
  // The stack holds `listener`.
  bool Contains(const IOnBack& listener) const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine PushNextFrame(Handle<Component> listener);
  // Drops listeners destroyed while on the stack.
  void Prune();
};

}  // namespace inkleap
