/*
 * Supplies the fixed set of promotions for the game's own features, which the ad adapter hands to
 * the network during its Init; each call builds a new vector that belongs to the caller.
 */
#include "services/HouseAds.h"

namespace inkleap {

std::vector<HouseCreative> GameHouseCreatives() {
  return {
      {"Daily Challenge", "A new puzzle every day",
       "Fourteen levels, one opening each day. Three medals on one earn you a free hint.", "calendar"},
      {"Hardest Mode", "For the steadiest hand",
       "Three chapters of the toughest levels, opening as you finish normal ones.", "hardest"},
      {"New Pens", "Ink in every colour", "Spend the coins you win on pens and stroke effects in the shop.",
       "shop"},
      {"Level Editor", "Build your own puzzles", "Lay out blocks and stars, draw the solution, and try it.", "pen"},
  };
}

}  // namespace inkleap
