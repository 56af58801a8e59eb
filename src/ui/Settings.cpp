/*
 * Runs the settings panel against the preference store: opening it repaints the marks from the
 * stored values, and a tap on a switch flips the stored value and then swaps that switch's pair of
 * marks. No switch state is kept in the panel itself, so the store decides what shows. Without a
 * store, reads give their defaults and writes are dropped.
 */
#include "ui/Settings.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "scene/Controller.h"
#include "services/FireBaseManager.h"
#include "services/MasterControl.h"
#include "sound/SoundManager.h"

namespace inkleap {

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void Settings::Awake() {
  if (!Instance) Instance = this;
}

void Settings::OnDestroy() {
  // Only the registered panel clears the entry, so destroying a second panel leaves the first one
  // reachable.
  if (Instance == this) Instance = nullptr;
}

int Settings::ReadInt(const char* key, int fallback) const {
  const PreferenceStore* prefs = GetScene().Services().Find<PreferenceStore>();
  return prefs ? prefs->GetInt(key, fallback) : fallback;
}

void Settings::WriteInt(const char* key, int value) const {
  if (PreferenceStore* prefs = GetScene().Services().Find<PreferenceStore>()) prefs->SetInt(key, value);
}

void Settings::Active() {
  FireBaseManager::LogPressSettings();
  Panel::Active();
  Init();
}

void Settings::Init() {
  if (Text* text = versionText.Get()) text->SetText("Version " + version);
  // A key that was never written reads as 1, so sound and music start switched on; any stored
  // value other than 1 counts as off.
  const bool sound = ReadInt(SOUND_ON_KEY, 1) == 1;
  SetShown(muteObj, !sound);
  SetShown(unmuteObj, sound);
  const bool music = ReadInt(MUSIC_ON_KEY, 1) == 1;
  SetShown(muteMusicObj, !music);
  SetShown(unmuteMusicObj, music);
  const PreferenceStore* prefs = GetScene().Services().Find<PreferenceStore>();
  const bool gateOpen = prefs && prefs->GetString(KID_MODE_ACTIVATED_KEY, "NO") == KID_MODE_GATE_OPEN;
  SetShown(kidModeButton, gateOpen);
  if (gateOpen) {
    const bool kid = ReadInt(KID_MODE_KEY, 0) != 0;
    SetShown(kidModeOnObj, kid);
    SetShown(kidModeOffObj, !kid);
  }
  // Comes last because the card's height depends on whether the kid-mode row was just shown or
  // hidden.
  FitCard();
}

// Returns the new state, which Sound uses to choose the mark.
bool Settings::SFXToggle() {
  if (ReadInt(SOUND_ON_KEY, 1) == 1) {
    if (SoundManager::Instance) SoundManager::Instance->StopSFX();
    WriteInt(SOUND_ON_KEY, 0);
    return false;
  }
  // Stored before the confirming sound plays, so PlaySFX runs with the switch already reading on.
  WriteInt(SOUND_ON_KEY, 1);
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::soundOn);
  return true;
}

void Settings::Sound() {
  const bool on = SFXToggle();
  SetShown(unmuteObj, on);
  SetShown(muteObj, !on);
}

bool Settings::MusicToggle() {
  const bool on = ReadInt(MUSIC_ON_KEY, 1) != 1;
  // Stored first: the sound manager resumes only while the switch reads on.
  WriteInt(MUSIC_ON_KEY, on ? 1 : 0);
  if (SoundManager* sound = SoundManager::Instance) {
    if (on) {
      sound->ContinueMusic();
    } else {
      sound->PauseMusic();
    }
  }
  return on;
}

void Settings::Music() {
  const bool on = MusicToggle();
  SetShown(unmuteMusicObj, on);
  SetShown(muteMusicObj, !on);
}

void Settings::KidMode() {
  const bool wasOn = ReadInt(KID_MODE_KEY, 0) != 0;
  WriteInt(KID_MODE_KEY, wasOn ? 0 : 1);
  SetShown(kidModeOffObj, wasOn);
  SetShown(kidModeOnObj, !wasOn);
}

void Settings::Save() {
  // The callback is optional; the panel closes either way.
  if (onSave) onSave();
  Close();
}

void Settings::ToStore() {
  if (MasterControl::Instance) MasterControl::Instance->ToFanpage();
}

void Settings::Test() {
  // The switch is built only in a --dev run; without it nothing can call this.
  if (!testButton) return;
  if (Controller* root = Controller::Instance) root->TEST_MODE = !root->TEST_MODE;
  if (onReload) onReload();
}

}  // namespace inkleap
