#pragma once
// Marks an object of a level as one that moves (a platform's rider, a door's panel); it has no
// fields or behaviour of its own.

#include "platform/core/Component.h"

namespace inkleap {

// See the top of this file.
class Moveable : public Component {};

}  // namespace inkleap
