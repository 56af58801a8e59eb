#pragma once
// The back-key listener: what the back stack calls when the back (escape) key is pressed while
// the listener is on top. Listeners are components; the stack holds them weakly.

#include <string>
#include <string_view>

namespace inkleap {

// A back-key listener; its class is also a Component.
class IOnBack {
 public:
  virtual ~IOnBack() = default;

  // Answers the back key while this listener is on top of the stack.
  virtual void OnBack() = 0;
  // The listener's class name ("MenuController", "GameController", "Exit" ...).
  virtual std::string_view ClassName() const = 0;

  // The object's name followed by the class name in brackets, "Menu (MenuController)": the stack
  // tests it for "Menu" (never popped) and "Game" (a longer lock-out).
  std::string DisplayName() const;
};

}  // namespace inkleap
