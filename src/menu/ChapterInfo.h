#pragma once
// A chapter's header in a level grid: title, one-line description, medals won out of the medals
// possible, and a bar with the count of finished levels. It owns the chapter's buttons, so the
// whole chapter is switched on or off as it enters or leaves the scroll window.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "play/ICleanable.h"
#include "progress/GameTypes.h"

namespace inkleap {

class Image;
class LevelButton;
class Text;
class UIComponent;

class ChapterInfo : public Component, public ICleanable {
 public:
  // The grey leading zero of small figures.
  static constexpr const char* GREY_ZERO = "<color=#6A6A6A>0</color>";
  // What the progress text says once every level of the chapter is finished.
  static constexpr const char* COMPLETED = "COMPLETED";

  // Configured.
  Handle<Text> chapterName, medalText, progressText, descriptionText;
  Handle<Image> progressImage;
  Handle<UIComponent> component;
  // State.
  int chapter = 1;  // 1-based
  GameMode mode = GameMode::normal;
  std::vector<LevelButton*> levels;  // the chapter's buttons in level order (children of the grid)
  bool isShowing = true;

  // First set-up: face, description, tints, title and figures.
  void SetUp(int chapter, Color color, GameMode mode);
  // Switches to the alternative face (the daily chapter's).
  void Notify();
  // Refreshes the medal and progress figures.
  void SetInfo();
  void Clean() override { SetInfo(); }
  // Activates the chapter's buttons with `currentLevel` as the current level (once).
  void ShowAll(int currentLevel);
  // Deactivates them (once).
  void HideAll();

  // The header's title for `chapter` of `mode`.
  static std::string Title(int chapter, GameMode mode);
  // A figure with the grey leading zero when it is 9 or less.
  static std::string WithGreyZero(int value);
};

// The cover over a hardest chapter that is not open yet: how many normal levels open it, and on
// the first lock only a button back to normal mode.
class ChapterLockPanel : public Component, public ICleanable {
 public:
  Handle<Text> text;
  Handle<GameObject> normalModeBtn;
  int phase = 0;  // 0-based hardest chapter

  // Remembers the phase and writes the lock message.
  void SetUp(int phase, GameMode mode);
  // Shows the lock while `totalNormalLevelUnlocked` is below its threshold; true when it shows.
  bool Check(int totalNormalLevelUnlocked);
  void NormalModeButton(bool active);
  void Active();
  void Deactive();
  // The go-to-normal button: the normal carousel button, then the current level.
  void ToNormal();
  void Clean() override {}

  // The lock message for a chapter that opens at `level` finished normal levels.
  static std::string LockText(int level);
};

}  // namespace inkleap
