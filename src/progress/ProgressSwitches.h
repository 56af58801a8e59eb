#pragma once
// The app root's run-time values that change some progress answers. The app root owns them and
// binds them once (PrefInfo::UseSwitches); the progress store only reads them.

#include <vector>

namespace inkleap {

struct ProgressSwitches {
  // The app root's TEST_MODE: every level counts as finished (an authoring aid).
  bool testMode = false;
  // The app root's TEST_MODE_HINT: every level's hint counts as revealed (an authoring aid).
  bool testModeHint = false;
  // Normal-mode levels that are tutorials; their hints are always free. Level set-up adds to it.
  std::vector<int> tutorialLevelList;
};

}  // namespace inkleap
