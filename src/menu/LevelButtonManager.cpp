/*
 * Builds the menu's level grids from templates, fills them from the level data and the progress
 * store, and swaps modes with a sideways slide. SetUp is the way in: its first call builds the
 * grids through InitButtons, then it hands level data, colour and progress to the buttons. Buttons
 * are created inactive, and ShowChapter decides which chapters have theirs active. The arrays of
 * holders, buttons, chapters, heights and slides share one index, the mode's value.
 */
#include "menu/LevelButtonManager.h"

#include <algorithm>
#include <cmath>

#include "menu/ChapterInfo.h"
#include "menu/LevelButton.h"
#include "menu/LevelGridTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "progress/Catalogue.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"
#include "theme/SceneTheme.h"

namespace inkleap {

namespace {

// How one mode's grid is laid out.
struct GridLayout {
  int holder;
  int perRow;
  float firstX;
  float stepX;
  float rowStep;
};

// Rows of normal, hardest, daily and halloween buttons; ocean has no grid.
constexpr GridLayout LAYOUTS[] = {
    {0, 4, -4.4f, 60.0f, 60.0f},
    {1, 3, -4.4f, 80.0f, 60.0f},
    {2, 2, 12.4f, 143.5f, 75.0f},
    {3, 4, -4.4f, 60.0f, 60.0f},
};
constexpr float HEADER_STEP = 45.0f;
constexpr float CHAPTER_GAP = 60.0f;
constexpr float HEIGHT_MARGIN = 10.0f;

// Returns null for a mode without a row in LAYOUTS, and BuildGrid then builds nothing. Rows are
// found by mode value, so their order has to follow GameMode.
const GridLayout* LayoutOf(GameMode mode) {
  const int m = ModeValue(mode);
  if (m < 0 || m >= static_cast<int>(std::size(LAYOUTS))) return nullptr;
  return &LAYOUTS[m];
}

GameObject& Place(GameObject& object, Vec2 position) {
  object.GetTransform().SetLocalPosition(position);
  return object;
}

}  // namespace

const std::vector<LevelButton*>& LevelButtonManager::Buttons(GameMode mode) const {
  // The result is a reference, so the empty case needs a vector that outlives the call.
  static const std::vector<LevelButton*> none;
  const int m = ModeValue(mode);
  return m >= 0 && m < MODES ? buttons[static_cast<size_t>(m)] : none;
}

void LevelButtonManager::InitButtons() {
  if (isInit) return;
  isInit = true;
  totalMode = Catalogue::TOTAL_MODE;
  for (GameMode mode : {GameMode::normal, GameMode::hardest, GameMode::challenge, GameMode::halloween}) BuildGrid(mode);
  for (int m = 0; m < MODES; ++m) {
    if (GameObject* holder = holders[static_cast<size_t>(m)].Get()) {
      holder->GetTransform().SetLocalPosition({0, 0});
      holder->SetActive(m == 0);
    }
  }
  currentGameMode = GameMode::normal;
  SizeContent(GameMode::normal);
  ShowChapter(0, GameMode::normal);
}

// Walks down from y = 0: a header, its rows, a gap, then the next chapter, until the mode's total
// is reached. Sideways, the middle of a row is moved to GRID_MIDDLE_X. For hardest that middle is
// -4.4 + 2 * 80 / 2 = 75.6, so shiftX is 10 and the columns land on 5.6, 85.6 and 165.6.
void LevelButtonManager::BuildGrid(GameMode mode) {
  const GridLayout* layout = LayoutOf(mode);
  const int m = ModeValue(mode);
  GameObject* holder = holders[static_cast<size_t>(m)].Get();
  if (!layout || !holder) return;
  const ObjectTemplate& buttonTemplate = mode == GameMode::normal    ? levelButtonTemplate
                                         : mode == GameMode::hardest ? hardestButtonTemplate
                                         : mode == GameMode::challenge ? dailyButtonTemplate
                                                                       : themedButtonTemplate;
  const int perChapter = Catalogue::Game().GetTotalLevelPerChapter(mode);
  const int total = Catalogue::Game().GetTotalLevel(mode);
  const SceneTheme* theme = SceneTheme::Instance;
  // Rows keep their spacing and are centred under the chapter headers.
  const float shiftX = GRID_MIDDLE_X - (layout->firstX + (layout->perRow - 1) * layout->stepX / 2);
  std::vector<LevelButton*>& modeButtons = buttons[static_cast<size_t>(m)];
  float y = 0;
  // A mode without levels per chapter builds nothing (its loop could never fill a chapter).
  for (int c = 0; perChapter > 0 && static_cast<int>(modeButtons.size()) < total; ++c) {
    GameObject& headerObject = Place(GetScene().Instantiate(chapterHeaderTemplate, holder), {0, y});
    ChapterInfo* header = headerObject.GetComponent<ChapterInfo>();
    const Color color = theme ? theme->ChapterColor(c, mode) : Color{};
    header->SetUp(c + 1, color, mode);
    chapters[static_cast<size_t>(m)].push_back(header);
    if (mode == GameMode::challenge) header->Notify();
    ChapterLockPanel* lock = nullptr;
    if (mode == GameMode::hardest) {
      lock = Place(GetScene().Instantiate(chapterLockTemplate, holder), {0, y}).GetComponent<ChapterLockPanel>();
      lock->SetUp(c, GameMode::hardest);
      // One push per hardest chapter, in order, so a panel's index is its chapter's index.
      // RefreshChapterLockPanels depends on that.
      chapterLockPanels.push_back(lock);
    }
    y -= HEADER_STEP;
    // Counts whole rows: 6 levels at 3 per row give 2. perChapter has to be a multiple of perRow,
    // because SetUp finds a button's chapter by dividing its index by perChapter.
    for (int r = 0; r < perChapter / layout->perRow && static_cast<int>(modeButtons.size()) < total; ++r) {
      for (int i = 0; i < layout->perRow && static_cast<int>(modeButtons.size()) < total; ++i) {
        GameObject& object =
            Place(GetScene().Instantiate(buttonTemplate, holder), {layout->firstX + i * layout->stepX + shiftX, y});
        LevelButton* button = object.GetComponent<LevelButton>();
        object.SetName("Level " + std::to_string(modeButtons.size() + 1));
        header->levels.push_back(button);
        // modeButtons runs through the whole mode, so the last button of a chapter links to the
        // first button of the next chapter.
        if (!modeButtons.empty()) modeButtons.back()->next = button;
        modeButtons.push_back(button);
        object.SetActive(false);
      }
      // The mode's final row adds no step. A single normal chapter of 8 levels takes y through -45
      // and -105, then to -165 after the gap, which makes the grid 175 high.
      if (static_cast<int>(modeButtons.size()) < total) y -= layout->rowStep;
    }
    // Drawn over the chapter's buttons.
    if (lock) lock->GetGameObject().SetSiblingIndex(holder->ChildCount() - 1);
    y -= CHAPTER_GAP;
  }
  modeHolderHeight[static_cast<size_t>(m)] = std::fabs(y) + HEIGHT_MARGIN;
}

void LevelButtonManager::SizeContent(GameMode mode) {
  const int m = ModeValue(mode);
  if (RectTransform* content = _transform.Get(); content && m >= 0 && m < MODES) {
    content->SetSize({CONTENT_WIDTH, std::fabs(modeHolderHeight[static_cast<size_t>(m)]) + CONTENT_MARGIN});
  }
}

void LevelButtonManager::SetUp(const std::vector<Data>& levelData) {
  // Keeps a pointer, so the caller's vector has to stay alive for as long as data is read.
  data = &levelData;
  // Has to come first: it fills the buttons and chapters read below and shows the first normal
  // chapters, whose isShowing flag the loop tests.
  InitButtons();
  const SceneTheme* theme = SceneTheme::Instance;
  for (int m = 0; m < MODES && m < static_cast<int>(levelData.size()); ++m) {
    const GameMode mode = static_cast<GameMode>(m);
    const int current = PrefInfo::GetTotalUnlockedLevel(mode) + 1;
    const int perChapter = Catalogue::Game().GetTotalLevelPerChapter(mode);
    const std::vector<LevelButton*>& modeButtons = buttons[static_cast<size_t>(m)];
    const Data& chain = levelData[static_cast<size_t>(m)];
    // Levels count from 1, vector entries from 0. With 20 levels per chapter, level 20 gives 19 /
    // 20 = chapter 0 and level 21 gives chapter 1. The shorter of the chain and the grid ends the
    // loop.
    for (int a = 1; a <= chain.Count() && a <= static_cast<int>(modeButtons.size()); ++a) {
      LevelButton* button = modeButtons[static_cast<size_t>(a - 1)];
      const int chapter = perChapter > 0 ? (a - 1) / perChapter : 0;
      const Color color = theme ? theme->ChapterColor(chapter, mode) : Color{};
      button->SetUp(*chain.Get(a), this, color, mode);
      const std::vector<ChapterInfo*>& modeChapters = chapters[static_cast<size_t>(m)];
      if (chapter < static_cast<int>(modeChapters.size()) && modeChapters[static_cast<size_t>(chapter)]->isShowing) {
        button->Active(current);
      }
      button->Refresh(current);
    }
  }
  Clean();
}

void LevelButtonManager::SetHolder(GameMode mode, bool fromRight) {
  currentGameMode = mode;
  const int shown = ModeValue(mode);
  for (int m = 0; m < MODES; ++m) {
    const Handle<GameObject>& holder = holders[static_cast<size_t>(m)];
    if (!holder) continue;
    // Mode changes can follow each other quickly. Without this stop, two slides would move the
    // same holder at once. Id 0 stands for no slide started.
    if (slides_[static_cast<size_t>(m)] != 0) StopRoutine(slides_[static_cast<size_t>(m)]);
    slides_[static_cast<size_t>(m)] = StartRoutine(m == shown ? SlideIn(holder, fromRight) : SlideOut(holder, fromRight));
  }
  SizeContent(mode);
  ShowChapter(0, mode);
}

// Covers 30% of the way per frame towards a point 5 units past rest, so that x really crosses 0;
// aiming at 0 itself would just creep closer. From 400 the first steps are 278.5 and 193.45, and
// the loop ends after 13 frames. Multiplying by s lets one test serve both directions. The holder
// may be destroyed during a wait, hence the handle tests.
Routine LevelButtonManager::SlideIn(Handle<GameObject> holder, bool fromRight) {
  const float s = fromRight ? 1.0f : -1.0f;
  if (!holder) co_return;
  holder->SetActive(true);
  holder->GetTransform().SetLocalPosition({SLIDE_DISTANCE * s, 0});
  while (holder && holder->GetTransform().LocalPosition().x * s > 0) {
    holder->GetTransform().SetLocalPosition(
        Lerp(holder->GetTransform().LocalPosition(), Vec2{-SLIDE_OVERSHOOT * s, 0}, SLIDE_SHARE));
    co_await NextFrame();
  }
  if (holder) holder->GetTransform().SetLocalPosition({0, 0});
}

// Leaves on the side opposite to the one the new grid enters from. A holder that is already
// inactive skips the loop and is parked at once.
Routine LevelButtonManager::SlideOut(Handle<GameObject> holder, bool fromRight) {
  const float s = fromRight ? 1.0f : -1.0f;
  while (holder && holder->ActiveSelf() && holder->GetTransform().LocalPosition().x * s > -SLIDE_DISTANCE) {
    holder->GetTransform().SetLocalPosition(
        Lerp(holder->GetTransform().LocalPosition(), Vec2{-(SLIDE_DISTANCE + SLIDE_OVERSHOOT) * s, 0}, SLIDE_SHARE));
    co_await NextFrame();
  }
  if (!holder) co_return;
  holder->GetTransform().SetLocalPosition({-SLIDE_DISTANCE * s, 0});
  holder->SetActive(false);
}

// Normal shows one chapter before `chapter` and two after it; the other modes add two more at both
// ends. For chapter 5 that is 4 to 7 in normal and 2 to 9 elsewhere. Bounds beyond the list match
// no index, so they need no clamping.
void LevelButtonManager::ShowChapter(int chapter, GameMode mode) {
  const int m = ModeValue(mode);
  if (m < 0 || m >= MODES) return;
  const int window = mode == GameMode::normal ? 0 : 2;
  const int current = PrefInfo::GetSelectedLevel(mode);
  const std::vector<ChapterInfo*>& modeChapters = chapters[static_cast<size_t>(m)];
  for (int i = 0; i < static_cast<int>(modeChapters.size()); ++i) {
    ChapterInfo* info = modeChapters[static_cast<size_t>(i)];
    if (chapter - 1 - window <= i && i <= chapter + 2 + window) {
      info->ShowAll(current);
    } else {
      info->HideAll();
    }
  }
}

void LevelButtonManager::RefreshButtons(GameMode mode) {
  const int current = PrefInfo::GetTotalUnlockedLevel(mode) + 1;
  for (LevelButton* button : Buttons(mode)) button->Refresh(current);
}

void LevelButtonManager::RefreshChapterLockPanels() {
  const int finished = PrefInfo::GetTotalUnlockedLevel(GameMode::normal);
  bool firstShown = false;
  for (int i = 0; i < static_cast<int>(chapterLockPanels.size()); ++i) {
    ChapterLockPanel* lock = chapterLockPanels[static_cast<size_t>(i)];
    lock->SetUp(i, GameMode::hardest);
    if (!lock->Check(finished)) continue;
    // The first panel that passes Check gets true and later ones false, so a single lock offers
    // the way to normal mode.
    lock->NormalModeButton(!firstShown);
    firstShown = true;
  }
}

void LevelButtonManager::OnSelected(LevelButton& obj) {
  lastSelectedLevel = obj.levelData;
  if (Controller::Instance) Controller::Instance->ActiveGame(lastSelectedLevel);
}

void LevelButtonManager::Clean() {
  for (const std::vector<ChapterInfo*>& modeChapters : chapters) {
    for (ChapterInfo* info : modeChapters) info->Clean();
  }
}

}  // namespace inkleap
