#pragma once
// One button of a level grid: the level's number, finished or not, its best medals, and whether it
// is the mode's current level (then it pulses). A tap on an open level tells the grid, which
// enters it. Variants change how a button shows (hardest: the players-passed figure; daily: its
// countdown, in the daily challenge's own class).

#include <array>
#include <string>

#include "menu/IButtonListeners.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/graphics/Sprite.h"
#include "play/ICleanable.h"
#include "progress/GameTypes.h"

namespace inkleap {

class GameObject;
class Image;
class Text;

class LevelButton : public Component, public ICleanable, public IButtonSelectListenner {
 public:
  // The grey of a locked button's face and corner.
  static constexpr Color LOCKED_GREY{0.5f, 0.5f, 0.5f, 1.0f};
  // Per-frame share of the way the pulse moves (daily buttons pulse slower), and its rests, seconds.
  static constexpr float PULSE_RATE = 0.25f;
  static constexpr float DAILY_PULSE_RATE = 0.05f;
  static constexpr float PULSE_REST_SECONDS = 0.1f;
  // How much larger a pulsing button grows.
  static constexpr float PULSE_GROWTH = 0.1f;

  // Configured: the face, its corner, the two face sprites, the three medals, their background,
  // the number.
  Handle<Image> panel;
  Handle<Image> corner;
  Sprite finishedSprite;
  Sprite defaultSprite;
  std::array<Handle<GameObject>, 3> stars;
  Handle<GameObject> starBackHolder;
  Handle<Text> levelText;

  // State.
  int level = 0;
  GameMode mode = GameMode::normal;
  LevelData levelData;
  IOnButtonSelected* listenner = nullptr;
  LevelButton* next = nullptr;
  int totalStar = -1;
  bool isUnlocked = false;  // the level is finished
  bool isLatest = false;    // the level is open
  bool isSelected = false;  // the level is the mode's current level
  bool canReInit = false;   // the last SetUp changed something
  bool isInit = false;
  Vec2 defaultScale{1, 1};
  Vec2 maxScale{1 + PULSE_GROWTH, 1 + PULSE_GROWTH};

  // Activates the button, then marks it current when it is `currentLevel`.
  virtual void Active(int currentLevel);
  // Scale, face and medals back to the locked look.
  void Clean() final;
  // Shows a players-passed figure ("passed/total"); plain buttons have none.
  virtual void UpdatePlayerPassed(const std::string& total);
  // Shows `levelData`'s state from the progress store, tinted `color` where it is open.
  virtual void SetUp(const LevelData& levelData, IOnButtonSelected* listenner, Color color, GameMode mode);
  // The tap: a finished or open level goes to the listener; a locked one does nothing.
  void Select() override;
  // Shows a countdown of `timeLeft` seconds; plain buttons have none.
  virtual void RefreshTimer(int timeLeft);
  // Marks the button current when it is `currentLevel` (without activating it).
  virtual void Refresh(int currentLevel);

  void Deactive();
  void Hide() { Deactive(); }
  void Show();
  // The current-level pulse, while the button stays selected.
  void PopUp();

  // The level may be entered: finished, the mode's selected level, or the one after a finished one.
  bool IsOpen() const;

 protected:
  void Awake() override;
  // The shared part of Active and Refresh: clamp, select, pulse or rest.
  void MarkCurrent(int currentLevel);
  // The shared start of SetUp: reads the level's medals, finished and open states; false (and
  // canReInit false) when they are what the button shows already, else stores them, cleans the
  // button, takes the level and writes its number.
  bool ReadState(const LevelData& levelData, IOnButtonSelected* listenner, GameMode mode);
  // The level number as the button writes it.
  virtual std::string LevelLabel(int number) const { return std::to_string(number); }

 private:
  Routine Pulse();
  void SetScale(Vec2 scale);

  RoutineId pulse_ = 0;
  bool pulsing_ = false;
};

// Shows the players-passed figure `total` ("passed/total", one more passed when this player
// `finished` the level) on `label`; a text that is not such a figure is logged and left out.
void ShowPlayersPassed(Text* label, const std::string& total, bool finished);

// The button of a hardest level: shows how many players passed it.
class HardestLevelButton : public LevelButton {
 public:
  // The figure shown when the app root has none for the level.
  static constexpr const char* DEFAULT_PLAYER_PASSED = "2433/5394";

  Handle<Text> playerPassedTotalText;

  void Active(int currentLevel) override;
  void Refresh(int currentLevel) override;
  void Select() override;
  void UpdatePlayerPassed(const std::string& total) override;

 private:
  // The app root's figure for this level, or the default.
  std::string PlayerPassedFigure() const;
};

// The button of a themed (halloween) level: its own look only.
class ThemedLevelButton : public LevelButton {};

}  // namespace inkleap
