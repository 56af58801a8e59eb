#pragma once
// Builds the shop part of the game scene: the catalogue, the shop panel, the pen on screen, the
// update prompt, and the advertising hub's free-coin grant.

#include "platform/core/Result.h"

namespace inkleap {

class Canvas;
class MasterControl;
class Scene;

// Fails when the shipped catalogue cannot be read (its file and field named).
Result<void> CreateShop(Scene& scene, Canvas& canvas, MasterControl& hub);

}  // namespace inkleap
