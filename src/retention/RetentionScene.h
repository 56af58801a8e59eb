#pragma once
// Builds the retention part of the game scene: the network clock, the local notifications, the
// daily challenge, the daily reward, the gift box and the spin wheel.

#include "platform/core/Result.h"

namespace inkleap {

class Button;
class Canvas;
class DailyChallengeManager;
class MasterControl;
class MenuController;
class Settings;
class ResultPanel;
class Scene;

// The managers that must exist before the app root starts: the network clock (it asks for the
// time at once) and the notification manager (it cancels what a previous run left pending).
void CreateRetentionManagers(Scene& scene);
// The panels on `canvas`: the daily reward, the spin wheel (its prizes from
// assets/retention/wheel.json) with the advertising hub's more-spin grant, the present; and the
// gift box under the result panel. Fails when the wheel's file cannot be read.
Result<void> CreateRetentionPanels(Canvas& canvas, MasterControl& hub, ResultPanel& result);

// The daily challenge's manager "DailyChallengeManager" (the app root keeps it).
DailyChallengeManager& CreateDailyChallengeManager(Scene& scene);

// Joins the retention panels to the main menu: its spin and shop buttons open the wheel and the
// shop, the menu's countdown resets the wheel, the menu's update reminder fills the update prompt,
// and the settings get the switch of reminders while the game is closed.
void ConnectRetentionToMenu(Scene& scene, MenuController& menu, Button* spinButton, Button* shopButton,
                            Settings& settings);

}  // namespace inkleap
