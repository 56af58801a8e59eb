#pragma once
// The free spin's state as the main menu keeps it: "Is_Last_Spin" (1 while a free spin waits),
// "Total_Time_To_Spin" (seconds of the countdown left) and "Last_Spin_Time" (when the countdown
// was last saved). The menu runs the countdown; the wheel tells it when the free spin is used.

namespace inkleap {

class Component;

// Seconds between two free spins.
inline constexpr int FREE_SPIN_SECONDS = 1800;

// The free spin was used: the menu starts its 30-minute countdown (without a menu, as in tests,
// the countdown is stored from now, as the menu would store it).
void NotifyFreeSpinUsed(const Component& asker);

}  // namespace inkleap
