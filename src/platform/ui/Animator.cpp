/*
 * Drives an element's scale, position and alpha from one clip at a time, as factors or offsets
 * applied to a stored rest pose. Triggers, booleans, the entry clip and Play all go through Begin,
 * which settles the rest pose and writes the first frame; Update then advances the clock and calls
 * Apply, and Finish runs the end steps of a clip that does not loop. The three moved flags record
 * which channels a clip holds away from rest, so that Begin and Stop know which stored values to
 * keep and put back.
 */
#include "platform/ui/Animator.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace inkleap {

namespace {

// Pop-ins overshoot to this scale, reached at POP_PEAK_AT of the clip, then settle at 1.
constexpr float POP_OVERSHOOT = 1.1f;
constexpr float POP_PEAK_AT = 0.7f;
// Swings of a shake over its duration.
constexpr float SHAKE_SWINGS = 6.0f;

// Where a slide starts or ends, relative to the rest position.
Vec2 EdgeOffset(ScreenEdge edge, float distance, const GameObject& object) {
  // Zero or less asks for a full canvas width or height, enough to carry an element that rests
  // inside the canvas off the screen.
  if (distance <= 0.0f) {
    const Canvas* canvas = Canvas::RootOf(object);
    const Vec2 size = canvas ? canvas->Size() : Canvas::REFERENCE_RESOLUTION;
    distance = (edge == ScreenEdge::Left || edge == ScreenEdge::Right) ? size.x : size.y;
  }
  switch (edge) {
    case ScreenEdge::Left: return {-distance, 0};
    case ScreenEdge::Right: return {distance, 0};
    case ScreenEdge::Top: return {0, distance};
    case ScreenEdge::Bottom: return {0, -distance};
  }
  return {};
}

}  // namespace

void Animator::AddTrigger(std::string name, TweenClip clip) { triggers_[std::move(name)] = std::move(clip); }

void Animator::AddBool(std::string name, std::optional<TweenClip> whenTrue, std::optional<TweenClip> whenFalse) {
  BoolState& state = bools_[std::move(name)];
  state.whenTrue = std::move(whenTrue);
  state.whenFalse = std::move(whenFalse);
}

void Animator::SetEntryClip(TweenClip clip) { entry_ = std::move(clip); }

void Animator::SetTrigger(std::string_view name) {
  const auto it = triggers_.find(name);
  if (it == triggers_.end() || !IsActiveAndEnabled()) return;
  Begin(std::string(name), it->second);
}

void Animator::SetBool(std::string_view name, bool value) {
  auto it = bools_.find(name);
  // A boolean set before AddBool gets an entry without clips. AddBool later replaces only the
  // clips, so the value set here survives.
  if (it == bools_.end()) it = bools_.emplace(std::string(name), BoolState{}).first;
  BoolState& state = it->second;
  if (state.value == value) return;
  state.value = value;
  // Recorded before the active check, so a boolean changed while the object is inactive can still
  // start its looping clip in OnEnable.
  lastBool_ = it->first;
  if (!IsActiveAndEnabled()) return;
  const std::optional<TweenClip>& clip = value ? state.whenTrue : state.whenFalse;
  if (clip) {
    // A value without a clip stops only this boolean's own clip; a trigger's clip that is playing
    // carries on.
    Begin(it->first, *clip);
  } else if (playing_ && currentName_ == it->first) {
    Stop();
  }
}

bool Animator::GetBool(std::string_view name) const {
  const auto it = bools_.find(name);
  return it != bools_.end() && it->second.value;
}

void Animator::OnClipEnd(std::string name, std::function<void()> step) { endSteps_[std::move(name)].push_back(std::move(step)); }

void Animator::Play(std::string name, TweenClip clip) {
  if (!IsActiveAndEnabled()) return;
  Begin(std::move(name), clip);
}

void Animator::Stop() {
  playing_ = false;
  RestoreRestPose();
}

void Animator::CaptureRestPose() {
  const Transform& t = GetTransform();
  restScale_ = t.LocalScale();
  restPosition_ = t.LocalPosition();
  const CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>();
  restAlpha_ = group ? group->Alpha() : 1.0f;
  restCaptured_ = true;
  scaleMoved_ = positionMoved_ = alphaMoved_ = false;
}

void Animator::Awake() { CaptureRestPose(); }

void Animator::OnEnable() {
  if (entry_) {
    Begin("Entry", *entry_);
  } else {
    ResumeBoolClip();
  }
}

void Animator::OnDisable() {
  // A hidden element comes back in its rest pose; a clip cut short runs no end steps.
  Stop();
}

void Animator::Update() {
  if (!playing_) return;
  elapsed_ += FrameSeconds(GetTime(), current_.time.value_or(timeMode_));
  // The floor keeps a zero duration from dividing by zero in Apply or in fmod; such a clip simply
  // ends at its first update with elapsed time.
  const float duration = std::max(1e-4f, current_.durationSeconds);
  if (current_.loop) {
    // With a duration of 1 second, 2.5 elapsed seconds show the pose at 0.5.
    Apply(std::fmod(elapsed_, duration));
  } else if (elapsed_ >= duration) {
    Apply(duration);
    Finish();
  } else {
    Apply(elapsed_);
  }
}

void Animator::Begin(std::string name, const TweenClip& clip) {
  // Channels no clip holds may have been moved by the game: they define the rest pose now.
  Transform& t = GetTransform();
  if (!restCaptured_) CaptureRestPose();
  // A moved channel holds a clip's pose, so reading it here would turn a half-faded alpha or a
  // slide offset into the new rest value.
  if (!scaleMoved_) restScale_ = t.LocalScale();
  if (!positionMoved_) restPosition_ = t.LocalPosition();
  if (!alphaMoved_) {
    const CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>();
    restAlpha_ = group ? group->Alpha() : 1.0f;
  }
  // The new clip may drive other channels than the old one, so whatever the old one moved has to
  // go back first.
  RestoreRestPose();
  playing_ = true;
  currentName_ = std::move(name);
  current_ = clip;
  elapsed_ = 0.0f;
  // Writes the starting pose at once, so a pop-in is at scale 0 before its first Update.
  Apply(0.0f);
}

void Animator::Apply(float seconds) {
  const float duration = std::max(1e-4f, current_.durationSeconds);
  const float t = Clamp01(seconds / duration);
  const float eased = Ease(current_.easing, t);
  Transform& transform = GetTransform();
  auto setScale = [&](float factor) {
    transform.SetLocalScale(restScale_ * factor);
    // The flag follows the last factor written. A pop-in ends at 1 and releases the channel, while
    // a finished Close ends at 0 and keeps it held, so the element stays closed until Stop or the
    // next Begin restores it.
    scaleMoved_ = factor != 1.0f;
  };
  auto setOffset = [&](Vec2 offset) {
    transform.SetLocalPosition(restPosition_ + offset);
    positionMoved_ = offset != Vec2{};
  };
  auto setAlpha = [&](float factor) {
    Group().SetAlpha(restAlpha_ * factor);
    alphaMoved_ = factor != 1.0f;
  };
  switch (current_.kind) {
    case ClipKind::PopIn:
      // Both parts meet at 1.1 when t is 0.7. After that the remaining 0.3 is stretched back to
      // 0..1: t = 0.85 gives 0.5, halfway through the settling.
      setScale(t < POP_PEAK_AT ? POP_OVERSHOOT * Ease(Easing::QuadOut, t / POP_PEAK_AT)
                               : Lerp(POP_OVERSHOOT, 1.0f, Ease(Easing::QuadInOut, (t - POP_PEAK_AT) / (1.0f - POP_PEAK_AT))));
      break;
    case ClipKind::Close:
      setScale(1.0f - eased);
      if (current_.fade) setAlpha(1.0f - Ease(Easing::QuadIn, t));
      break;
    case ClipKind::Pulse:
      // The cosine term runs 0, 1, 0 over the clip, so a loop joins without a jump. An amount of
      // 1.2 gives 1.1 at t = 0.25, 1.2 at 0.5 and 1 at the end.
      setScale(1.0f + (current_.amount - 1.0f) * (0.5f - 0.5f * std::cos(2.0f * PI * t)));
      break;
    case ClipKind::Shake:
      // The swing narrows linearly with 1 - t and reaches zero at the end, which leaves the
      // element at its rest position.
      setOffset({current_.amount * (1.0f - t) * std::sin(2.0f * PI * SHAKE_SWINGS * t), 0.0f});
      break;
    case ClipKind::FadeIn:
      setAlpha(eased);
      break;
    case ClipKind::FadeOut:
      setAlpha(1.0f - eased);
      break;
    case ClipKind::SlideIn:
      setOffset(EdgeOffset(current_.edge, current_.amount, GetGameObject()) * (1.0f - eased));
      break;
    case ClipKind::SlideOut:
      setOffset(EdgeOffset(current_.edge, current_.amount, GetGameObject()) * eased);
      break;
    case ClipKind::Custom:
      // The callback receives eased progress, and what it changes is not tracked by the moved
      // flags.
      if (current_.apply) current_.apply(eased);
      break;
  }
}

void Animator::Finish() {
  // Cleared before the steps run, so that playing_ being true afterwards means a step started a
  // clip, which then takes precedence over the boolean's.
  playing_ = false;
  const std::string name = currentName_;
  if (const auto it = endSteps_.find(name); it != endSteps_.end()) {
    // A step may hide the object, start another clip or add steps: run a copy.
    const std::vector<std::function<void()>> steps = it->second;
    for (const auto& step : steps) step();
  }
  if (IsActiveAndEnabled() && !playing_) ResumeBoolClip();
}

void Animator::RestoreRestPose() {
  Transform& t = GetTransform();
  if (scaleMoved_) t.SetLocalScale(restScale_);
  if (positionMoved_) t.SetLocalPosition(restPosition_);
  if (alphaMoved_) {
    // Looks the group up without creating one: if it is gone, there is no alpha to restore.
    if (CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>()) group->SetAlpha(restAlpha_);
  }
  scaleMoved_ = positionMoved_ = alphaMoved_ = false;
}

CanvasGroup& Animator::Group() {
  if (CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>()) return *group;
  return GetGameObject().AddComponent<CanvasGroup>();
}

bool Animator::ResumeBoolClip() {
  // Only looping clips (pulses) resume; a one-shot clip of a boolean played when it was set.
  const auto it = bools_.find(lastBool_);
  if (it == bools_.end()) return false;
  const std::optional<TweenClip>& clip = it->second.value ? it->second.whenTrue : it->second.whenFalse;
  if (!clip || !clip->loop) return false;
  Begin(it->first, *clip);
  return true;
}

}  // namespace inkleap
