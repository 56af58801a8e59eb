#pragma once
// The card a house ad shows: an illustration of a level being won (a ball dropped onto a freshly
// drawn ink line rolls to the star), the creative's icon, headline and tagline, and a line about
// the feature it promotes. The ad kinds add their own footer.

#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Math.h"

namespace inkleap {

class GameObject;

// The card's size, reference units.
inline constexpr Vec2 AD_CARD_SIZE{456, 650};
// The footer's size at the bottom of the card, reference units.
inline constexpr Vec2 AD_FOOTER_SIZE{392, 84};

// Builds the card for `creative` as a child "AdCard" of `parent`, centred; returns it. Its child
// "Footer" (at the bottom, AD_FOOTER_SIZE) is empty.
GameObject& BuildAdCard(GameObject& parent, const HouseCreative& creative);
// Fills `object` with a purple rounded tile over its lip showing the white icon `icon`.
void BuildIconTile(GameObject& object, const std::string& icon, float corner);

}  // namespace inkleap
