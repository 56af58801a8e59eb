#pragma once
// The ambient decorations of the halloween levels: a ghost that may pass by when its decoration
// shows, a row of decorations shown one after another minutes apart, and the hooks their
// animations call for sounds and hiding.

#include <vector>

#include "platform/core/Component.h"

namespace inkleap {

class GameObject;

// Each time it is enabled, shows its first child (a passing ghost) three times in ten.
class GhostDecorate : public Component {
 public:
  // Chance of the ghost showing at each enable.
  static constexpr float SHOW_CHANCE = 0.3f;

  // Animation hook: hides its object.
  void Deactive();

 protected:
  void OnEnable() override;
};

// Shows its decorations one at a time: the first 20 s after start, then each after 300..599 s.
class GhostDecorate2 : public Component {
 public:
  // The decorations, shown in order and round again.
  std::vector<GameObject*> objs;
  // The next one to show.
  int index = 0;
  // Seconds until it shows.
  float timer = 20.0f;

 protected:
  void Update() override;
};

// Sound and hide hooks of a decoration's animation.
class GhostDecorate3 : public Component {
 public:
  // Plays "ghostPassBy" at 0.4.
  void PlaySFX();
  // Plays "suprise" at 0.3.
  void PlaySpriseSFX();
  // Hides its object.
  void Deactive();
};

}  // namespace inkleap
