#pragma once
// The account panel: the game's server address, a name and a password, "sign in" for an account
// that exists and "create account" for a new one. It answers its opener once: signed in, or not
// (closed). The password goes to the server only; nothing keeps it.

#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "ui/Panel.h"

namespace inkleap {

class Button;
class Canvas;
class InputField;
class Text;

class SignInPanel : public Panel {
 public:
  // The scene's one panel (the first created), or null.
  inline static SignInPanel* Instance = nullptr;

  static constexpr std::string_view HEADING = "YOUR ACCOUNT";
  static constexpr std::string_view INTRO = "Sign in to keep your progress online and share the game.";
  static constexpr std::string_view NO_SERVER =
      "Enter the address of your cloud save server, then your name and password.";

  Handle<InputField> serverField, nameField, passwordField;
  Handle<Text> statusText;
  Handle<Button> signInButton, createButton;

  // Shows the panel; `done` hears once whether the player signed in.
  void Open(std::function<void(bool signedIn)> done);
  void Init() override;
  void SignIn();
  void CreateAccount();
  // Closing without signing in answers "not signed in".
  void Deactive() override;
  std::string_view ClassName() const override { return "SignInPanel"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Checks the fields, sets the server, then runs `send` with the name and password.
  void Submit(bool create);
  void Answer(bool signedIn);
  void SetBusy(bool busy);

  std::function<void(bool)> done_;
};

// Builds the hidden "SignInPanel" on `canvas` with its fields and its "SignIn", "CreateAccount"
// and "Close" buttons.
SignInPanel& CreateSignInPanel(Canvas& canvas);

}  // namespace inkleap
