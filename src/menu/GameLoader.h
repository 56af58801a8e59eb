#pragma once
// The loading screen: the first picture of the game. It shows its own caption ("LOADING",
// "LOADING." ...) and bar, builds the game's scene on the next frame (with start-up held back),
// then fills the bar over what is left of the minimum time and lets the game start. Nothing on it
// needs an icon or a sound, so it is cheap to show.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Result.h"
#include "platform/core/Routine.h"
#include "platform/core/Math.h"

namespace inkleap {

class Canvas;
class GameObject;
class Image;
class Scene;
class Text;

class GameLoader : public Component {
 public:
  // The loading screen shows for at least this long, seconds.
  static constexpr float MIN_SECONDS = 2.5f;
  // Each caption stays this long, seconds.
  static constexpr float CAPTION_SECONDS = 0.15f;

  // Configured: the caption, the bar, the pen riding along it, and the bar's two ends.
  Handle<Text> text;
  Handle<Image> progress;
  Handle<GameObject> pen;
  Handle<GameObject> start;
  Handle<GameObject> end;
  // Builds the game's scene with its start-up held back; activates it.
  std::function<Result<void>()> load;
  std::function<void()> activate;
  // Called when the load failed (the run ends there).
  std::function<void(const std::string&)> onFailure;
  // The loading screen's own shortest time (0 for a development start straight into a level).
  float minSeconds = MIN_SECONDS;

  // Starts another load (a hook for a control; start-up starts its own).
  void LoadScene();
  // The loading has finished and the game runs.
  bool Done() const { return done_; }

 protected:
  void Start() override;

 private:
  Routine Caption();
  Routine Loading();

  float timer = 0.0f;
  float duration = 0.0f;
  float distance = 0.0f;
  bool done_ = false;
};

// The loading screen on a canvas of its own, over everything; `minSeconds` as above.
GameLoader& CreateLoadingScreen(Scene& scene);

}  // namespace inkleap
