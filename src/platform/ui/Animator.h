#pragma once
// A small state machine of procedural clips for UI elements: named triggers (`SetTrigger("Close")`)
// and booleans (`SetBool("Active", true)`) start the clips mapped to them; an entry clip plays each
// time the object becomes active (a panel popping in); a clip's end can run named steps
// (`OnClipEnd("Close", [this] { Deactive(); })`) — how a panel's closing animation ends in its hide
// step. Looping clips never end. When a clip ends and a boolean with a clip for its current value
// is set, that clip resumes (an attention pulse after the pop-in). Clips run on unscaled time unless
// told otherwise, so panels animate while the game is paused.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/TweenClip.h"

namespace inkleap {

class CanvasGroup;

class Animator : public Component {
 public:
  // The clock of clips that do not choose their own.
  TimeMode GetTimeMode() const { return timeMode_; }
  void SetTimeMode(TimeMode mode) { timeMode_ = mode; }

  // Maps a trigger to a clip.
  void AddTrigger(std::string name, TweenClip clip);
  // Maps a boolean to the clips its two values start (nothing: that value plays no clip and stops
  // the boolean's clip if it is playing).
  void AddBool(std::string name, std::optional<TweenClip> whenTrue, std::optional<TweenClip> whenFalse = std::nullopt);
  // The clip played whenever the object becomes active.
  void SetEntryClip(TweenClip clip);

  // Starts the trigger's clip now (ignored while the object is inactive, or for an unknown name).
  void SetTrigger(std::string_view name);
  // Sets a boolean; a change starts the clip mapped to its new value.
  void SetBool(std::string_view name, bool value);
  // A boolean's value (false when never set).
  bool GetBool(std::string_view name) const;
  // Adds a step run when the clip started by `name` ("Entry" for the entry clip) reaches its end.
  void OnClipEnd(std::string name, std::function<void()> step);
  // Plays a clip under a name (for OnClipEnd), replacing whatever plays.
  void Play(std::string name, TweenClip clip);
  // Stops the clip and puts the element back in its rest pose; no end steps run.
  void Stop();

  bool IsPlaying() const { return playing_; }
  // Name of the clip playing (or last played).
  const std::string& CurrentClip() const { return currentName_; }
  // Seconds into the current clip.
  float ClipSeconds() const { return elapsed_; }
  // Takes the element's current scale, position and alpha as its rest pose.
  void CaptureRestPose();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct BoolState {
    bool value = false;
    std::optional<TweenClip> whenTrue, whenFalse;
  };

  void Begin(std::string name, const TweenClip& clip);
  // Writes the pose of the current clip at `seconds`.
  void Apply(float seconds);
  void Finish();
  void RestoreRestPose();
  CanvasGroup& Group();
  // A clip for a boolean's current value, to resume after a one-shot clip.
  bool ResumeBoolClip();

  TimeMode timeMode_ = TimeMode::Unscaled;
  std::map<std::string, TweenClip, std::less<>> triggers_;
  std::map<std::string, BoolState, std::less<>> bools_;
  std::optional<TweenClip> entry_;
  std::map<std::string, std::vector<std::function<void()>>, std::less<>> endSteps_;
  std::string lastBool_;

  bool playing_ = false;
  std::string currentName_;
  TweenClip current_;
  float elapsed_ = 0.0f;

  bool restCaptured_ = false;
  Vec2 restScale_{1, 1};
  Vec2 restPosition_{};
  float restAlpha_ = 1.0f;
  // Channels a clip left away from the rest pose.
  bool scaleMoved_ = false, positionMoved_ = false, alphaMoved_ = false;
};

}  // namespace inkleap
