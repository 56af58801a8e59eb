#pragma once
// Small null-safe helpers the level-play code shares: the preference keys it keeps itself, sounds
// and the flash between attempts. Each does nothing when the scene has no such service or manager.

#include <string_view>

#include "sound/SFX.h"

namespace inkleap {

class DrawingManager;
class GameUI;
class Scene;

namespace play {

// The integer under `key` in the scene's preference store; `defaultValue` without a store.
int ReadPref(const Scene& scene, std::string_view key, int defaultValue = 0);
// Stores `value` under `key`; nothing without a store.
void WritePref(const Scene& scene, std::string_view key, int value);
// Plays `name` at `volume` (0..1) through the sound manager.
void PlaySfx(SFX name, float volume);
// Flashes the screen.
void FlashScreen();
// The level-play controller's HUD, or null.
GameUI* Hud();
// The level-play controller's drawing manager (or the scene's one), or null.
DrawingManager* Drawing();

}  // namespace play
}  // namespace inkleap
