#pragma once
// The fonts every text-drawing test shares: opened once, closed (with fontconfig's caches) after
// the last test, so leak checks see only our own memory.

#include "platform/text/FontLibrary.h"

namespace inkleap {

FontLibrary& TestFonts();

}  // namespace inkleap
