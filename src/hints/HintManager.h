#pragma once
// The hint and skip stock of a level: what the HUD's hint and skip buttons, the stuck prompt, the
// level-play controller and the rewarded-video hub call. A level's hints are paid for once and
// then show for free; in the daily challenge each paid hint reveals one more line until all are
// revealed. A skip finishes the level with no medal. When the stock is empty a rewarded video may
// pay instead (canWatchAd): the hub calls OnHint(true) or OnSkip() once the video was watched.
// The stored totals are the truth; every change starts from them.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace inkleap {

class LevelMap;
class Scene;

// Hints and skips inside a level; see the top of this file.
class HintManager : public Component {
 public:
  // The scene's one manager (the first one created), or null.
  inline static HintManager* Instance = nullptr;

  // Cached copies of the stored totals.
  int totalHint = 0;
  int totalSkip = 0;
  // The level map of the last request.
  Handle<LevelMap> selectedLevelMap;
  // A rewarded video may stand in for an empty stock (also gates the panels' video buttons).
  bool canWatchAd = true;

  // Builds the manager on its own object "HintManager".
  static HintManager& Create(Scene& scene);

  // The HUD's hint: free on a paid level, else one hint from the stock, else a video; false when
  // nothing could be done.
  bool UseHint(LevelMap& levelMap);
  // The HUD's skip: one skip from the stock, else a video; false when nothing could be done.
  bool UseSkip(LevelMap& levelMap);
  // Reveals the current level's hints; `ad`: a new hint is being paid for (stock or video).
  // False when the level has nothing to show.
  bool OnHint(bool ad);
  // Skips the current level (finished with no medal).
  void OnSkip();
  // Adds `total` hints (or skips) to the stored stock and refreshes the HUD's counters.
  void GetMoreHint(int total);
  void GetMoreSkip(int total);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Stores `hints` as the stock (through the coin manager when there is one, so its counters follow).
  static void StoreHints(int hints);
  static void RefreshHud();
};

}  // namespace inkleap
