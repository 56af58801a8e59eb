#pragma once
// Lets the test framework print a DateTime readably in failure messages.

#include <ostream>

#include "platform/services/DateTime.h"

namespace inkleap {

inline void PrintTo(const DateTime& t, std::ostream* out) {
  *out << (t.IsValid() ? t.ToIsoText() : std::string("invalid DateTime"))
       << (t.kind == DateTimeKind::Local ? " (local)" : "");
}

}  // namespace inkleap
