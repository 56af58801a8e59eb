#pragma once
// The settings' switch for reminders while the game is closed: a row "REMINDERS: ON / OFF" that
// turns the desktop's closed-game timer on or off (IClosedGameTimer) and remembers the choice in
// "NotifyWhenClosed". A start with the switch on asks for the timer again, so the timer always
// runs the game as it is installed now.

#include <string_view>

namespace inkleap {

class Scene;
class Settings;

// The stored choice: 1 on, 0 off (the default).
inline constexpr std::string_view NOTIFY_WHEN_CLOSED_KEY = "NotifyWhenClosed";

// Adds the row "ClosedReminders" to `settings` and asks the timer for what was chosen before.
void AddClosedRemindersEntry(Settings& settings, Scene& scene);

}  // namespace inkleap
