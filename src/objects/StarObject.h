#pragma once
// A marker on objects of a level's star decoration; it has no behaviour.

#include "platform/core/Component.h"

namespace inkleap {

// See the top of this file.
class StarObject : public Component {};

}  // namespace inkleap
