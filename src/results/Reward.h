#pragma once
// One row of a reward list (the daily reward's days): what the row shows, and the sound its
// animation plays. It has no behaviour of its own beyond that sound.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace inkleap {

class GameObject;
class Image;
class Text;

class Reward : public Component {
 public:
  // Volume of the row's sound.
  static constexpr float SOUND_VOLUME = 1.0f;

  // The lock over a row not reached yet, the line joining it to the next, its title.
  Handle<GameObject> lockObj;
  Handle<Image> line;
  Handle<Text> title;
  // The prize shown, and its coin amount with its label.
  Handle<GameObject> rewardObj;
  Handle<GameObject> coinReward;
  Handle<Text> coinText, itemText;

  // Plays the row's sound ("button3"); its animation calls this.
  void PlaySound();
};

}  // namespace inkleap
