#pragma once
// The recipes of the game's clips, one builder per family; ClipLibrary runs them all at start-up.

#include <vector>

#include "platform/audio/AudioClip.h"

namespace inkleap {

// Menu, button, panel and reward sounds.
void AddInterfaceEffects(std::vector<ClipPtr>& clips);
// Sounds of things in a level and of the prize wheel.
void AddWorldEffects(std::vector<ClipPtr>& clips);
// The looping themes (menu, halloween, in-game) and the wheel's one-shot jingle, each made when
// first read or by `maker` once it is about to play.
void AddMusic(std::vector<ClipPtr>& clips, const std::weak_ptr<ClipMaker>& maker);

}  // namespace inkleap
