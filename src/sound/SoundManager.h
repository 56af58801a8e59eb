#pragma once
// The sound manager: short effects and one music track for the whole game, switched by the
// player's "SoundOn" and "MusicOn" settings (1 = on, the default; the settings panel writes them).
//
// It sits on an object whose first child carries the effect player and whose second child the
// music player (Create builds that tree). The first manager created becomes Instance and takes
// the two players; a later one takes nothing, so its operations play nothing. The library and
// the in-game themes are authored on the component; left empty, they are filled from the
// engine's clip library when the manager is created.

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "sound/AudioSource.h"
#include "sound/SFX.h"
#include "sound/SoundPrefab.h"

namespace inkleap {

class GameObject;
class Scene;

// Plays the game's effects and music; see the top of this file.
class SoundManager : public Component {
 public:
  // The game's one manager (the first one created); null before it exists and after it is destroyed.
  inline static SoundManager* Instance = nullptr;

  // Preference keys of the two switches (int, 1 = on; missing means on).
  static constexpr std::string_view SOUND_ON_KEY = "SoundOn";
  static constexpr std::string_view MUSIC_ON_KEY = "MusicOn";
  // The in-game theme changes on every this-many-th prepared level (the 1st, 7th, 13th …).
  static constexpr int THEME_ROTATION = 6;
  // A cross-fade's each half lasts 1 / FADE_SPEED seconds: the volume moves by the full
  // start (or target) volume × FADE_SPEED per second.
  static constexpr float FADE_SPEED = 2.0f;

  // The effect player: the first child's source.
  Handle<AudioSource> sfxPlayer;
  // The music player: the second child's source.
  Handle<AudioSource> musicPlayer;
  // The library sounds are looked up in.
  SoundPrefab soundPrefab;
  // The in-game music themes RandomThemeInGame draws from.
  std::vector<ClipPtr> themes;
  // Calls of RandomThemeInGame that went through (the music switch on).
  int count = 0;
  // A music cross-fade is running; later ones wait for it.
  bool isChanging = false;

  // Builds the manager's object under `parent` (null: a root): "SoundManager" with the children
  // "SfxPlayer" and "MusicPlayer", then the manager itself.
  static SoundManager& Create(Scene& scene, GameObject* parent = nullptr);

  // Plays the library's clip of `name` once at `vol` (0..1).
  void PlaySFX(SFX name, float vol = 1.0f);
  // With sound on, plays `clip` once at `vol` (0..1) over the effects already sounding.
  void PlaySFX(ClipPtr clip, float vol = 1.0f);
  // Unless music is playing, PlayMusic(the library's clip of `name`).
  void PlayMusic(SFX name);
  // Unless music is playing, makes `clip` the track and starts it; with music off the track is
  // only loaded, held at its start, so ContinueMusic starts this clip.
  void PlayMusic(ClipPtr clip);
  // With music on and a different clip from the current one, cross-fades to the library's clip
  // of `name`, ending at volume `vol` (clamped to 0..1): about 0.5 s down, then about 0.5 s up.
  // A fade asked for while another runs starts when it ends.
  void ChangeMusic(SFX name, float vol = 1.0f);
  // Called as a level is prepared: with music on, starts a theme drawn uniformly at random from
  // `themes` on the 1st, 7th, 13th … call, then counts the call.
  void RandomThemeInGame();
  // The music sounds.
  bool IsMusicPlaying() const;
  // Silences every effect.
  void StopSFX();
  // Stops the music and rewinds it; the track stays loaded.
  void StopMusic();
  // Holds the music where it is.
  void PauseMusic();
  // Resumes the loaded track; with none, starts the menu theme.
  void ContinueMusic();

  // The "SoundOn" switch is 1 (true when the scene has no preference store).
  bool IsSoundOn() const;
  // The "MusicOn" switch is 1 (true when the scene has no preference store).
  bool IsMusicOn() const;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine CrossFade(ClipPtr clip, float vol);
  bool IsSwitchOn(std::string_view key) const;
};

}  // namespace inkleap
