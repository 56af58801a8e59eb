#pragma once
// The settings panel: the version, the switches for sound effects, music and the kid mode (the
// kid-mode row only once "KidModeActivated" reads "YES"), the fan-page entry, and room for more
// entries (cloud save, the editor). A testing switch (every level counts as finished) exists only
// in a --dev run.

#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "ui/Panel.h"

namespace inkleap {

class Button;
class GameObject;
class RectTransform;
class Text;

class Settings : public Panel {
 public:
  // The first settings panel created; null before and after.
  inline static Settings* Instance = nullptr;

  static constexpr const char* SOUND_ON_KEY = "SoundOn";
  static constexpr const char* MUSIC_ON_KEY = "MusicOn";
  static constexpr const char* KID_MODE_KEY = "KidMode";
  static constexpr const char* KID_MODE_ACTIVATED_KEY = "KidModeActivated";
  // What "KidModeActivated" must read for the kid-mode row to show.
  static constexpr const char* KID_MODE_GATE_OPEN = "YES";

  // The marks and the kid-mode row; the version and date lines.
  Handle<GameObject> muteObj, unmuteObj, muteMusicObj, unmuteMusicObj, kidModeOnObj, kidModeOffObj, kidModeButton;
  Handle<Text> versionText, dateText;
  // Where other features add their rows (AddEntry), and the testing switch of a --dev run.
  Handle<GameObject> entries;
  Handle<GameObject> testButton;
  // The card and the stack of rows in it: the card grows with the rows shown.
  Handle<RectTransform> card, rows;
  // The application's version string.
  std::string version;
  // The cloud save's login-and-save flow (the cloud-save feature sets it); Save closes the panel.
  std::function<void()> onSave;
  // Reloads the game after the testing switch flipped.
  std::function<void()> onReload;

  std::string_view ClassName() const override { return "Settings"; }
  // Logs the press, opens with its sound, registers with the back stack, fills the panel.
  void Active() override;
  // The version, the sound and music marks, and the kid-mode row behind its gate.
  void Init() override;
  void Sound();
  bool SFXToggle();
  void Music();
  bool MusicToggle();
  void KidMode();
  void Save();
  void ToStore();
  // Flips the app root's every-level-finished switch and reloads; only in a --dev run.
  void Test();

  // A row for another feature's entry, named `name` (the operation it calls), under the switches.
  Button& AddEntry(const std::string& name, const std::string& label, const std::string& icon,
                   std::function<void()> onClick);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Sizes the card to the rows that show.
  void FitCard();
  int ReadInt(const char* key, int fallback) const;
  void WriteInt(const char* key, int value) const;
};

class Canvas;

// The settings panel on `canvas`; the testing switch only when `dev`.
Settings& CreateSettingsPanel(Canvas& canvas, bool dev);

}  // namespace inkleap
