#pragma once
// Short cues that tell the player what happened when play gives no answer of its own: "Out of ink"
// with the retry button drawing attention once the ink is gone and nothing moves any more, "Box
// lost" as the level starts again after a star box was destroyed, and "Draw inside the area" at
// the finger when a stroke starts outside every draw area. They sit on
// the HUD, in its style, and never take a touch.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace inkleap {

class Canvas;
class GameObject;
class RectTransform;
class Text;

class PlayCues : public Component {
 public:
  // The scene's cues (the first created), or null.
  inline static PlayCues* Instance = nullptr;

  // Seconds everything must have been still, with no ink left, before the out-of-ink cue.
  static constexpr float STILL_SECONDS = 1.5f;
  // Speeds (units a second, degrees a second) under which a body counts as still.
  static constexpr float STILL_SPEED = 0.05f;
  static constexpr float STILL_SPIN = 5.0f;
  // Seconds the draw-inside cue stays, then fades over the last FADE_SECONDS.
  static constexpr float AREA_CUE_SECONDS = 1.4f;
  static constexpr float FADE_SECONDS = 0.35f;
  static constexpr const char* OUT_OF_INK_TEXT = "OUT OF INK";
  static constexpr const char* OUT_OF_INK_HINT = "Tap retry to try again";
  static constexpr const char* OUTSIDE_AREA_TEXT = "Draw inside the area";
  static constexpr const char* BOX_LOST_TEXT = "BOX LOST";
  static constexpr const char* BOX_LOST_HINT = "Starting again...";

  // The out-of-ink card and its texts, the draw-inside pill and its text, the button that pulses.
  Handle<GameObject> inkCue, areaCue;
  Handle<Text> areaText, cardTitle, cardHint;
  Handle<GameObject> retryButton;

  // A stroke was started at `screenPixels` outside every draw area.
  void OutsideArea(Vec2 screenPixels);
  // A star box was destroyed: the card says so until the next attempt.
  void BoxLost();
  // Hides both cues and stops the pulse (a new attempt).
  void Clean();
  // The out-of-ink cue is shown.
  bool IsOutOfInkShown() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // Ink gone, the attempt not finished, and every body of the scene at rest.
  bool StuckWithoutInk() const;
  void Pulse();
  void ShowCard(const char* title, const char* hint);
  bool boxLost_ = false;

  const GameObject* attempt_ = nullptr;
  float still_ = 0.0f;
  float areaShown_ = -1.0f;
  float pulse_ = 0.0f;
};

// Builds the cues on the HUD `hud` (the retry button is its child "Retry").
PlayCues& CreatePlayCues(GameObject& hud);

}  // namespace inkleap
