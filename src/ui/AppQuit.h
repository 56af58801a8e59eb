#pragma once
// How the game asks the application to end: the app provides an IAppQuit among the scene's
// services (the desktop app's one asks the engine to stop after the current frame).

#include <functional>
#include <utility>

namespace inkleap {

// Ends the application.
class IAppQuit {
 public:
  virtual ~IAppQuit() = default;
  // Asks the application to quit (it stops after the current frame).
  virtual void Quit() = 0;
};

// An IAppQuit that runs a callable, e.g. [&engine] { engine.RequestQuit(); }.
class AppQuitCallback final : public IAppQuit {
 public:
  explicit AppQuitCallback(std::function<void()> quit) : quit_(std::move(quit)) {}
  void Quit() override {
    if (quit_) quit_();
  }

 private:
  std::function<void()> quit_;
};

}  // namespace inkleap
