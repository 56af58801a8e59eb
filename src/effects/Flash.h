#pragma once
// The white flash over the screen between two attempts. It arrives with the effects work; until
// the scene has one, Instance is null and no flash shows.

#include "platform/core/Component.h"

namespace inkleap {

// A full-screen flash that fades out on unscaled time.
class Flash : public Component {
 public:
  // The scene's one flash, or null.
  inline static Flash* Instance = nullptr;
  // Flashes the screen.
  virtual void Active() = 0;
};

}  // namespace inkleap
