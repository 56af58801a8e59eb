#pragma once
// The title's opening and its sounds: a pen draws the ink line under the logo (the cut sound as
// it finishes), then the logo blinks now and then (the blink sound, silent once the menu has been
// scrolled away from the title).

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace inkleap {

class GameObject;
class Image;
class RectTransform;
class Text;

class TitleOpenning : public Component {
 public:
  // From this scroll offset on the title is out of view, menu units.
  static constexpr float OUT_OF_VIEW_Y = 317.0f;
  static constexpr float BLINK_VOLUME = 0.1f;
  static constexpr float CUT_VOLUME = 0.9f;

  // The menu's scroll content (may be absent).
  Handle<RectTransform> scrollView;
  Handle<Text> logo;
  Handle<Image> stroke;
  Handle<GameObject> pen;

  // Called at the blink and the cut of the opening.
  void BlinkSFX();
  void CutSFX();
  // Plays the opening (the menu calls it when it shows the title); later calls only blink again.
  void Play();

 private:
  Routine Opening();
  void Blink();
  void Unblink();

  bool opened_ = false;  // the line is drawn once; later showings only blink
};

// Animation hooks of the title's little character; they do nothing.
class SecretHeader : public Component {
 public:
  void Walk() {}
  void Jump() {}
  void Idle() {}
};

}  // namespace inkleap
