#pragma once
// Tells the player when progress cannot be saved (a full disk, a file another program holds):
// the message box opens once each time saving starts to fail, and the waiting values are
// retried every few seconds until they are saved. Play goes on meanwhile.

#include "platform/core/Component.h"

namespace inkleap {

// See the top of this file. Lives on its own object for the whole run.
class SaveFailureNotice : public Component {
 public:
  // Seconds of real time between retries of the waiting values.
  static constexpr double RETRY_SECONDS = 3.0;
  // The message box's texts.
  static constexpr const char* HEADER = "Progress cannot be saved";
  static constexpr const char* BODY = "The game cannot write its save file right now: the device may be full.";
  static constexpr const char* FOOTER = "Keep playing: your progress is saved as soon as it can be.";

  void Update() override;

 private:
  bool told_ = false;         // the player was told about the failure going on now
  double nextRetry_ = 0.0;    // real time of the next retry
};

}  // namespace inkleap
