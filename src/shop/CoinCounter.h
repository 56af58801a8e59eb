#pragma once
// A coin counter for a panel: a pill with the coin and the count, kept up to date by CoinManager;
// while the panel is shown, the coins won on it fly into it (FlightTarget).

#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace inkleap {

class CoinPanel;
class GameObject;
class RectTransform;
struct HudPalette;

// Adds the counter `name` to `parent`, placed as PlaceRect places, and registers it with the
// coin manager (when there is one).
CoinPanel& AddCoinCounter(GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size,
                          const HudPalette& palette);

// Points the reward presenter's flights at a panel's counter while the panel is shown (the
// latest panel shown wins), and lets them go back when it hides.
class FlightTarget {
 public:
  // The flights go to `counter` (its coin icon).
  void Take(CoinPanel& counter);
  void Give();

 private:
  Handle<RectTransform> counter_;
};

}  // namespace inkleap
