#pragma once
// The social manager's share of analytics: the two level events it reports to the same
// analytics service as FireBaseManager, named after the mode's enumeration name and the plain
// level number.
//
// Like FireBaseManager, the logging operations are class-level and go through Instance, the
// first manager created; with no manager or no analytics service an event is dropped quietly,
// and a name that cannot be formed or a sink that throws writes FAILURE_LINE and drops it.

#include <string_view>

#include "platform/core/Component.h"
#include "progress/GameTypes.h"

namespace inkleap {

class FacebookManager : public Component {
 public:
  // The game's one social manager (the first one created); null before it exists and after it
  // is destroyed.
  inline static FacebookManager* Instance = nullptr;

  // The debug-log line of an event that could not be formed or sent.
  static constexpr std::string_view FAILURE_LINE = "FacebookManager: event dropped";

  // "MODE_" + the mode's enumeration name + "_LEVEL_" + level ("MODE_normal_LEVEL_7"): a level
  // is opened from a menu, or the player moves on from the level just played.
  static void LogLevel(int level, GameMode mode);
  // "LEVEL_END_" + level: a level ends (finished, or restarted). `mode` is not part of the name.
  static void LogLevelEnd(int level, GameMode mode);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace inkleap
