#pragma once
// The white flash over the screen between two attempts (next level, retry). It fades in and out on
// unscaled time, so it runs while physics is frozen, and while the screen is fully white it asks
// the runtime to give back memory the last attempt freed: a hitch there is never seen.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace inkleap {

class Canvas;
class Image;

// See the top of this file.
class Flash : public Component {
 public:
  // Seconds of each fade.
  static constexpr float FADE_SECONDS = 0.2f;
  // Seconds from the start of the fade in to the collection (the last 0.1 s fully white).
  static constexpr float IN_SECONDS = 0.3f;
  // Seconds from the start of the fade out until the image hides.
  static constexpr float OUT_SECONDS = 0.2f;

  // The scene's one flash, or null.
  inline static Flash* Instance = nullptr;

  // The full-screen image; hidden except during the flash.
  Image* flashImage = nullptr;
  // Collections run so far, and the image's alpha at the last one (tests and tools read them).
  int collections = 0;
  float collectionAlpha = 0.0f;

  // Builds "Flash" with its hidden full-screen image on `canvas` (create it after the panels so
  // it covers them).
  static Flash& Create(Canvas& canvas);

  // Shows the flash image and runs the flash.
  void Active();
  // Hides the flash image.
  void Deactive();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine FlashRoutine();
  // Fades the image's alpha from `from` to `to` over FADE_SECONDS of unscaled time, beside the flash.
  void StartFade(float from, float to);
  Routine Fade(float from, float to);
  // Gives freed memory back while nothing on screen can show the pause.
  void Collect();

  RoutineId routine_ = 0;
  RoutineId fade_ = 0;
};

}  // namespace inkleap
