/*
 * Looks up the store, sound manager, flash, HUD and drawing manager anew on every call and keeps
 * no pointer, so callers work in scenes that lack some of them.
 */
#include "play/PlayServices_internal.h"

#include "drawing/DrawingManager.h"
#include "effects/Flash.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "play/GameController.h"
#include "sound/SoundManager.h"

namespace inkleap::play {

int ReadPref(const Scene& scene, std::string_view key, int defaultValue) {
  const PreferenceStore* store = scene.Services().Find<PreferenceStore>();
  return store ? store->GetInt(key, defaultValue) : defaultValue;
}

void WritePref(const Scene& scene, std::string_view key, int value) {
  // Without a store the value is dropped, and a later ReadPref still returns its default.
  if (PreferenceStore* store = scene.Services().Find<PreferenceStore>()) store->SetInt(key, value);
}

void PlaySfx(SFX name, float volume) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(name, volume);
}

void FlashScreen() {
  if (Flash::Instance) Flash::Instance->Active();
}

GameUI* Hud() { return GameController::Instance ? GameController::Instance->ui : nullptr; }

DrawingManager* Drawing() {
  if (GameController::Instance && GameController::Instance->drawingManager) {
    return GameController::Instance->drawingManager;
  }
  // Reached when there is no controller or it has no drawing manager. This can be null too, so
  // callers must test the result; LevelMap::CalculateMedal then assumes a full ink budget.
  return DrawingManager::Instance;
}

}  // namespace inkleap::play
