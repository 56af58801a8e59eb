#pragma once
// A level of the catalogue in the scene. It keeps the level's pristine content (the parsed level
// file) and builds a fresh working copy of it for every attempt, colours that copy in the level's
// theme, tells the HUD the goal, decides when the goal is met, computes the medals and reports
// the win to its listener. The four goal modes are the subclasses LevelMap_Mode1 .. _Mode4.

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "play/ICleanable.h"
#include "play/format/LevelFile.h"
#include "progress/GameTypes.h"

namespace inkleap {

class Block;
class CameraTarget;
class GameObject;
class Hint;
class IOnLevelFinished;
class StarBox;

// Base of the four goal modes; see the top of this file.
class LevelMap : public Component, public ICleanable {
 public:
  // Ink budget when a level does not say, world units of stroke length.
  static constexpr int DEFAULT_MAX_INK = 20;
  // Real seconds every attempt starts with physics frozen.
  static constexpr float START_PAUSE_SECONDS = 0.1f;

  // The level being played and who hears of its win; set by SetUp.
  LevelData levelData;
  IOnLevelFinished* listenner = nullptr;
  // A working copy of the content exists.
  bool isAttached = false;
  // The working copy of this attempt ("map0", "map1", ... under the level object).
  Handle<GameObject> content;
  // The pristine content.
  std::shared_ptr<const LevelFile> tempMap;
  // The hint lines of the working copy, in file order.
  std::vector<Handle<Hint>> hint;
  // Theme material index of the level (its chapter, or 35 / 36 / 37 for hardest / daily / halloween).
  int themeId = 0;
  // SetUp calls in this run.
  int playCount = 0;
  bool sliceLimit = false;
  // Summed body mass of the level's blocks per colour class, recomputed as every attempt shows.
  std::map<BlockType, float> totalMass;
  // Height of the content above the camera's start: max(trunc(highest y) - 2, 0).
  float mapSize = 0.0f;
  // Medals computed at the finish.
  int totalEarnedStar = 0;
  int maxInk = DEFAULT_MAX_INK;
  bool isTutorial = false;
  // The camera target of the content's star box, if any.
  Handle<CameraTarget> cameraTarget;
  // Counter naming the working copies.
  int t = 0;

  // Takes the level's pristine content and its settings (budget, flags, targets).
  virtual void Load(std::shared_ptr<const LevelFile> file);

  // Prepares an attempt: a fresh working copy, its theme, the HUD's goal, the automatic hint.
  void SetUp(const LevelData& data, IOnLevelFinished& listener);
  // Shows the level object, weighs its blocks and freezes physics for START_PAUSE_SECONDS of real
  // time.
  void Active();
  // Hides the level object.
  void Deactive();
  // Destroys the working copy and forgets the attempt's counts.
  void Clean() override;

  virtual bool CanSlice() = 0;
  // Shows the mode's goal on the HUD.
  virtual void SetRequirement() = 0;
  virtual void DoSlice() = 0;
  // Medals from the ink left: 3 at 70 % or more of the budget, 1 below 30 %, else 2.
  virtual void CalculateMedal();
  // The medals of `currentInk` left of `maxInkValue`: the percentage left, rounded half to even,
  // gives 3 from 70, 1 below 30, else 2 (spent ink below zero still gives 1).
  static int MedalsForInk(float currentInk, int maxInkValue);
  // A star was collected.
  virtual void Check() = 0;
  // Resets the mode's own counts.
  virtual void OnClean() = 0;
  // A block fell into the collector; `mass` is the percentage (0..100) of its colour collected.
  virtual void OnBlockDetroyed(Block& block, float mass) = 0;
  // A star box popped.
  virtual void OnStarBoxDestroyed(StarBox& starBox) = 0;
  // A star box was destroyed (by a dead zone) before it popped: the goal can no longer be met,
  // so the attempt starts again once the player has seen it go, with a cue that says why. A box
  // destroyed after its pop is not lost: the pop still counts.
  void OnStarBoxLost(StarBox& starBox);
  // Seconds from a lost box's explosion to the restart.
  static constexpr float LOST_BOX_RESTART_SECONDS = 1.2f;

  // Reports the win to the listener.
  void Finish();
  int GetHintCount() const { return static_cast<int>(hint.size()); }
  // Shows the hint for the current level; false when there is none.
  bool ShowHint();
  // Shows hint lines 0 .. index and hides the rest.
  bool ShowHint(int index);
  // Hides every hint line.
  void HideHint();
  // Colours the working copy in theme `id` and measures it (see the holders).
  void InitTheme(int id);

  // The goal mode, 1..4.
  virtual int ModeNumber() const = 0;
  // The level has been won in this attempt (the finish was reported).
  bool IsWon() const { return won_; }
  // Claims the attempt's one finish, a win or a skip: false when it was already claimed, so a
  // goal met after a skip (or a skip after a win) finishes nothing more.
  bool ClaimFinish();

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine StartPause();
  void AttachContent();
  // Ends a running start pause: physics runs again.
  void EndStartPause();
  // Sums the body mass of the working copy's blocks per colour class into totalMass. Bodies take
  // their mass when their object is first active, so this runs as the level shows.
  void WeighBlocks();
  bool won_ = false;
  bool pausing_ = false;
  RoutineId pauseRoutine_ = 0;
};

// Adds to `levelObject` the level map of `file`'s goal mode, loaded from `file`.
LevelMap& CreateLevelMap(GameObject& levelObject, std::shared_ptr<const LevelFile> file);

}  // namespace inkleap
