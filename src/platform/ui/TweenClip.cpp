/*
 * Builds descriptions of clips rather than moving anything: each factory fills a record with a
 * kind, a duration and the settings that differ from the struct's defaults. The record holds no
 * elapsed time, so progress has to be kept by whoever plays it.
 */
#include "platform/ui/TweenClip.h"

#include <utility>

namespace inkleap {

TweenClip TweenClip::PopIn(float seconds) {
  TweenClip clip;
  clip.kind = ClipKind::PopIn;
  clip.durationSeconds = seconds;
  return clip;
}

TweenClip TweenClip::Close(float seconds, bool fade) {
  TweenClip clip;
  clip.kind = ClipKind::Close;
  clip.durationSeconds = seconds;
  // This curve goes below 0 first, so a scale run from 1 to 0 along it swells slightly before
  // shrinking.
  clip.easing = Easing::BackIn;
  clip.fade = fade;
  return clip;
}

TweenClip TweenClip::Pulse(float periodSeconds, float peakScale) {
  TweenClip clip;
  clip.kind = ClipKind::Pulse;
  clip.durationSeconds = periodSeconds;
  // The duration is one beat; this is the one factory that makes its clip repeat.
  clip.loop = true;
  clip.amount = peakScale;
  return clip;
}

TweenClip TweenClip::Shake(float seconds, float amplitudeUnits) {
  TweenClip clip;
  clip.kind = ClipKind::Shake;
  clip.durationSeconds = seconds;
  clip.amount = amplitudeUnits;
  return clip;
}

TweenClip TweenClip::FadeIn(float seconds) {
  TweenClip clip;
  clip.kind = ClipKind::FadeIn;
  clip.durationSeconds = seconds;
  return clip;
}

TweenClip TweenClip::FadeOut(float seconds) {
  TweenClip clip;
  clip.kind = ClipKind::FadeOut;
  clip.durationSeconds = seconds;
  // Starts slowly and speeds up, the reverse of the QuadOut default that FadeIn keeps.
  clip.easing = Easing::QuadIn;
  return clip;
}

TweenClip TweenClip::SlideIn(ScreenEdge edge, float seconds, float distanceUnits) {
  TweenClip clip;
  clip.kind = ClipKind::SlideIn;
  clip.durationSeconds = seconds;
  // Slows down towards the end of the move; SlideOut uses the mirrored curve to start gently and
  // leave fast.
  clip.easing = Easing::CubicOut;
  clip.edge = edge;
  clip.amount = distanceUnits;
  return clip;
}

TweenClip TweenClip::SlideOut(ScreenEdge edge, float seconds, float distanceUnits) {
  TweenClip clip;
  clip.kind = ClipKind::SlideOut;
  clip.durationSeconds = seconds;
  clip.easing = Easing::CubicIn;
  clip.edge = edge;
  clip.amount = distanceUnits;
  return clip;
}

TweenClip TweenClip::Custom(float seconds, std::function<void(float)> apply, Easing easing) {
  TweenClip clip;
  clip.kind = ClipKind::Custom;
  clip.durationSeconds = seconds;
  clip.easing = easing;
  clip.apply = std::move(apply);
  return clip;
}

}  // namespace inkleap
