#pragma once
// The come-back reminder (notification 10): three days after the game was last started or a
// level was last opened from a menu, moved to the noon hour when it would fall in the night, with
// a title and a message picked at random.

#include <array>
#include <string_view>

namespace inkleap {

class IClock;
class LocalNotificationManager;
class Random;

// Its possible titles and messages, each picked uniformly and independently.
inline constexpr std::array<std::string_view, 3> COME_BACK_TITLES = {"It has been a while", "Did you finish the game?",
                                                                     "Draw now!"};
inline constexpr std::array<std::string_view, 3> COME_BACK_MESSAGES = {"Where are you?", "Or just get bored?",
                                                                       "Play now!"};
// The hour a reminder that would fall in the night is moved to.
inline constexpr int COME_BACK_MORNING_HOUR = 12;

// Cancels the pending reminder (logging "CANCEL ERROR 4104124" when that fails) and schedules it
// `delayMinutes` from the device's local time now, out of the night.
void RescheduleComeBackReminder(LocalNotificationManager& notifications, const IClock& clock, Random& random,
                                double delayMinutes);

}  // namespace inkleap
