#pragma once
// The procedural clips an Animator plays: pop-ups that pop in and close, pulses, shakes, fades and
// slides. Each moves the element's scale, anchored position or group alpha relative to its rest
// pose (the layout the scene gave it), so one clip fits every panel.

#include <functional>
#include <optional>

#include "platform/ui/Tween.h"

namespace inkleap {

// What a clip does.
enum class ClipKind {
  PopIn,     // scale 0 -> 1.1 -> 1
  Close,     // scale down to 0, fading out too when `fade` is set
  Pulse,     // scale 1 -> peak -> 1, looping
  Shake,     // a side-to-side jiggle that dies down
  FadeIn,    // group alpha 0 -> 1
  FadeOut,   // group alpha 1 -> 0
  SlideIn,   // from beyond an edge to the rest position
  SlideOut,  // from the rest position to beyond an edge
  Custom,    // `apply` is called with the eased normalized time
};

// The edge a slide comes from or goes to.
enum class ScreenEdge { Left, Right, Top, Bottom };

struct TweenClip {
  ClipKind kind = ClipKind::PopIn;
  float durationSeconds = 0.35f;
  // The curve of the clip's main move (pop-ins shape their own overshoot).
  Easing easing = Easing::QuadOut;
  // Restarts at its end instead of ending (pulses loop by default).
  bool loop = false;
  // Pulse: peak scale. Shake: amplitude, units. Slides: distance, units (0: the canvas' size).
  float amount = 0.0f;
  ScreenEdge edge = ScreenEdge::Bottom;
  // Close: fade out while shrinking.
  bool fade = true;
  // Which clock it runs on; nothing: the animator's.
  std::optional<TimeMode> time;
  // Custom clips: called each frame with the eased normalized time.
  std::function<void(float)> apply;

  static TweenClip PopIn(float seconds = 0.35f);
  static TweenClip Close(float seconds = 0.25f, bool fade = true);
  static TweenClip Pulse(float periodSeconds = 0.8f, float peakScale = 1.08f);
  static TweenClip Shake(float seconds = 0.4f, float amplitudeUnits = 12.0f);
  static TweenClip FadeIn(float seconds = 0.25f);
  static TweenClip FadeOut(float seconds = 0.25f);
  static TweenClip SlideIn(ScreenEdge edge, float seconds = 0.35f, float distanceUnits = 0.0f);
  static TweenClip SlideOut(ScreenEdge edge, float seconds = 0.3f, float distanceUnits = 0.0f);
  static TweenClip Custom(float seconds, std::function<void(float)> apply, Easing easing = Easing::Linear);
};

}  // namespace inkleap
