#pragma once
// Builds the retention part of the game scene: the network clock, the local notifications, the
// daily challenge, the daily reward, the gift box and the spin wheel.

namespace inkleap {

class Scene;

// The managers that must exist before the app root starts: the network clock (it asks for the
// time at once) and the notification manager (it cancels what a previous run left pending).
void CreateRetentionManagers(Scene& scene);

}  // namespace inkleap
