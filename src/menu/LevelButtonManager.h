#pragma once
// The level grids of the main menu, one holder per mode with storage, built once from templates:
// chapter headers with rows of level buttons under them, and for the hardest mode a lock over
// every chapter that is not open yet. Only the chapters near the visible part of the list keep
// their buttons active. A tap on an open button enters its level through the app root.

#include <array>
#include <vector>

#include "menu/IButtonListeners.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "play/DataLoader.h"
#include "play/ICleanable.h"
#include "progress/GameTypes.h"

namespace inkleap {

class ChapterInfo;
class ChapterLockPanel;
class GameObject;
class LevelButton;
class RectTransform;

class LevelButtonManager : public Component, public ICleanable, public IOnButtonSelected {
 public:
  // Modes with storage.
  static constexpr int MODES = 5;
  // The content's width, and what it adds to a grid's height, menu units.
  static constexpr float CONTENT_WIDTH = 170.0f;
  static constexpr float CONTENT_MARGIN = 50.0f;
  // Where a holder waits off stage, and how far past its rest a slide aims, menu units.
  static constexpr float SLIDE_DISTANCE = 400.0f;
  static constexpr float SLIDE_OVERSHOOT = 5.0f;
  static constexpr float SLIDE_SHARE = 0.3f;

  // Templates (scene data). The daily button's is the daily challenge's to replace.
  ObjectTemplate levelButtonTemplate, hardestButtonTemplate, dailyButtonTemplate, themedButtonTemplate,
      chapterHeaderTemplate, chapterLockTemplate;

  std::array<Handle<GameObject>, MODES> holders;
  std::array<std::vector<LevelButton*>, MODES> buttons;
  std::array<std::vector<ChapterInfo*>, MODES> chapters;
  std::vector<ChapterLockPanel*> chapterLockPanels;
  std::array<float, MODES> modeHolderHeight{};
  Handle<RectTransform> _transform;
  const std::vector<Data>* data = nullptr;
  LevelData lastSelectedLevel;
  GameMode currentGameMode = GameMode::normal;
  int totalMode = MODES;
  bool isInit = false;

  // Builds every grid once; later calls do nothing.
  void InitButtons();
  // Builds the grids if needed, then sets every button up from the progress store.
  void SetUp(const std::vector<Data>& levelData);
  // Shows `mode`'s grid, sliding in from the right or the left.
  void SetHolder(GameMode mode, bool fromRight);
  // Activates the buttons of the chapters near `chapter` (0-based) and deactivates the rest.
  void ShowChapter(int chapter, GameMode mode);
  // Marks `mode`'s current level again.
  void RefreshButtons(GameMode mode);
  // Shows the hardest locks that are still shut; only the first keeps its go-to-normal button.
  void RefreshChapterLockPanels();
  void OnSelected(LevelButton& obj) override;
  // Refreshes every chapter header's figures.
  void Clean() override;

  // The buttons of `mode` (entry i is level i + 1); empty for a mode outside the grids.
  const std::vector<LevelButton*>& Buttons(GameMode mode) const;

 private:
  void BuildGrid(GameMode mode);
  void SizeContent(GameMode mode);
  Routine SlideIn(Handle<GameObject> holder, bool fromRight);
  Routine SlideOut(Handle<GameObject> holder, bool fromRight);

  std::array<RoutineId, MODES> slides_{};
};

}  // namespace inkleap
