#pragma once
// What the game's own ads promote when the network fills from its house inventory: the features a
// player of this game may want next, never the game itself as if it were another app.

#include <vector>

#include "platform/ads/AdNetwork.h"

namespace inkleap {

// The daily challenge, the hardest mode, the shop's pens and the level editor, in that order.
std::vector<HouseCreative> GameHouseCreatives();

}  // namespace inkleap
