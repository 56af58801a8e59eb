#pragma once
// The store-style card the house ads promote the game with: an illustration of a level being won
// (a ball dropped onto a freshly drawn ink line rolls to the star), the app's icon, name, slogan and
// rating, and a line about the game. The ad kinds add their own footer.

#include "platform/core/Math.h"

namespace inkleap {

class GameObject;

// The card's size, reference units.
inline constexpr Vec2 AD_CARD_SIZE{456, 650};
// The footer's size at the bottom of the card, reference units.
inline constexpr Vec2 AD_FOOTER_SIZE{392, 84};

// Builds the card as a child "AdCard" of `parent`, centred; returns it. Its child "Footer" (at the
// bottom, AD_FOOTER_SIZE) is empty.
GameObject& BuildAdCard(GameObject& parent);
// Fills `object` with the app's icon: a purple rounded tile over its lip with a white ink drop.
void BuildAppTile(GameObject& object, float corner);

}  // namespace inkleap
