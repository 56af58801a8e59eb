#include "sound/SoundManager.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PreferenceStore.h"

namespace inkleap {

SoundManager& SoundManager::Create(Scene& scene, GameObject* parent) {
  GameObject& root = scene.CreateObject("SoundManager", parent);
  scene.CreateObject("SfxPlayer", &root).AddComponent<AudioSource>(AudioSource::Output::Effects);
  scene.CreateObject("MusicPlayer", &root).AddComponent<AudioSource>(AudioSource::Output::Music);
  return root.AddComponent<SoundManager>();
}

void SoundManager::Awake() {
  if (Instance) return;
  Instance = this;
  const GameObject& self = GetGameObject();
  assert(self.ChildCount() >= 2 && "SoundManager needs its effect player and music player as its first two children");
  sfxPlayer = self.Child(0) ? self.Child(0)->GetComponent<AudioSource>() : nullptr;
  musicPlayer = self.Child(1) ? self.Child(1)->GetComponent<AudioSource>() : nullptr;
  assert(sfxPlayer && musicPlayer && "SoundManager's first two children need an AudioSource each");

  if (const ClipLibrary* library = GetScene().Services().Find<ClipLibrary>()) {
    if (soundPrefab.clips.empty()) soundPrefab = SoundPrefab::FromLibrary(*library);
    if (themes.empty()) themes = InGameThemes(*library);
  }
}

void SoundManager::OnDisable() {
  // Deactivating the object stops its routines; a fade cut short must not hold back later ones.
  if (!GetGameObject().ActiveInHierarchy()) isChanging = false;
}

void SoundManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool SoundManager::IsSwitchOn(std::string_view key) const {
  const PreferenceStore* prefs = GetScene().Services().Find<PreferenceStore>();
  return !prefs || prefs->GetInt(key, 1) == 1;
}

bool SoundManager::IsSoundOn() const { return IsSwitchOn(SOUND_ON_KEY); }

bool SoundManager::IsMusicOn() const { return IsSwitchOn(MUSIC_ON_KEY); }

void SoundManager::PlaySFX(SFX name, float vol) { PlaySFX(soundPrefab.GetClip(name), vol); }

void SoundManager::PlaySFX(ClipPtr clip, float vol) {
  AudioSource* player = sfxPlayer.Get();
  if (!player || !IsSoundOn()) return;
  player->PlayOneShot(std::move(clip), vol);
}

void SoundManager::PlayMusic(SFX name) {
  if (IsMusicPlaying()) return;
  PlayMusic(soundPrefab.GetClip(name));
}

void SoundManager::PlayMusic(ClipPtr clip) {
  AudioSource* player = musicPlayer.Get();
  if (!player || player->IsPlaying()) return;
  // SetClip leaves the track held at its start: with music off that is the "paused" state,
  // and no sample of it can reach the speaker between a start and a pause.
  player->SetClip(std::move(clip));
  if (IsMusicOn()) player->Play();
}

void SoundManager::ChangeMusic(SFX name, float vol) {
  AudioSource* player = musicPlayer.Get();
  if (!player || !IsMusicOn()) return;
  ClipPtr clip = soundPrefab.GetClip(name);
  if (!clip) {
    DebugLog("sound: no music clip for " + std::string(SfxName(name)));
    return;
  }
  const ClipPtr current = player->Clip();
  if (current && current->name == clip->name) return;
  // A volume above 1 could never be reached by the fade-in.
  StartRoutine(CrossFade(std::move(clip), std::clamp(vol, 0.0f, 1.0f)));
}

Routine SoundManager::CrossFade(ClipPtr clip, float vol) {
  while (isChanging) co_await NextFrame();
  isChanging = true;
  AudioSource* player = musicPlayer.Get();
  const float startVolume = player ? player->Volume() : 0.0f;
  // Each step re-reads the player: it is a child object and could be destroyed mid-fade.
  while ((player = musicPlayer.Get()) && player->Volume() > 0.0f) {
    player->SetVolume(player->Volume() - startVolume * FADE_SPEED * GetTime().DeltaTime());
    co_await NextFrame();
  }
  if (player) {
    player->SetClip(std::move(clip));
    player->Play();
  }
  while ((player = musicPlayer.Get()) && player->Volume() < vol) {
    // Capped at the target: rounding can leave the volume a hair short, and the extra step
    // must not push the music louder than asked for a frame.
    player->SetVolume(std::min(vol, player->Volume() + vol * FADE_SPEED * GetTime().DeltaTime()));
    co_await NextFrame();
  }
  if (player) player->SetVolume(vol);
  isChanging = false;
}

void SoundManager::RandomThemeInGame() {
  AudioSource* player = musicPlayer.Get();
  if (!player || !IsMusicOn()) return;
  if (count % THEME_ROTATION == 0 && !themes.empty()) {
    player->SetClip(themes[GetRandom().Range(0, static_cast<int>(themes.size()))]);
    player->Play();
  }
  ++count;
}

bool SoundManager::IsMusicPlaying() const {
  const AudioSource* player = musicPlayer.Get();
  return player && player->IsPlaying();
}

void SoundManager::StopSFX() {
  AudioSource* player = sfxPlayer.Get();
  if (player && player->IsPlaying()) player->Stop();
}

void SoundManager::StopMusic() {
  AudioSource* player = musicPlayer.Get();
  if (player && player->IsPlaying()) player->Stop();
}

void SoundManager::PauseMusic() {
  AudioSource* player = musicPlayer.Get();
  if (player && player->IsPlaying()) player->Pause();
}

void SoundManager::ContinueMusic() {
  AudioSource* player = musicPlayer.Get();
  if (!player) return;
  if (player->Clip()) {
    player->UnPause();
  } else {
    PlayMusic(SFX::theme);
    player->Play();
  }
}

}  // namespace inkleap
