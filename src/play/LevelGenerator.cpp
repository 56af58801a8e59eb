/*
 * Builds level maps on demand from the catalogue's files, keeps one per mode and level, and
 * switches play from one to the next. Init sizes the tables, GetLevelMap finds or builds a map,
 * and SetUp puts away the selected map before starting the new one. A test level is held outside
 * the tables and stands in for the catalogue level with the same number and mode. A win reported
 * to OnFinished is passed on to the listener given to the last successful SetUp.
 */
#include "play/LevelGenerator.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "play/LevelMap.h"
#include "play/PlayServices_internal.h"
#include "play/format/LevelCatalogue.h"
#include "scene/Controller.h"

namespace inkleap {

namespace {

// Preference (int): 1 once a level with a slice limit was started.
constexpr std::string_view SLICE_TUTORIAL_KEY = "IsSliceLitmitTutorialShown";

// The catalogue folder of `mode`'s level files; empty for a mode that ships none.
std::string_view FolderOf(GameMode mode) {
  // A mode past the end of MODES gets an empty folder, which PlayableLevels turns into zero
  // levels.
  const int m = ModeValue(mode);
  return m < static_cast<int>(LevelCatalogue::MODES.size()) ? LevelCatalogue::MODES[static_cast<size_t>(m)]
                                                            : std::string_view{};
}

// The theme of a level: its mode's own theme, or its chapter's in normal and ocean mode.
int ThemeOf(int level, GameMode mode) {
  // Used only as a fallback: a theme named in the level file itself wins over this one.
  switch (mode) {
    case GameMode::hardest: return Catalogue::hardestModeID;
    case GameMode::challenge: return Catalogue::dailyModeID;
    case GameMode::halloween: return Catalogue::halloweenModeID;
    default: return Catalogue::Game().ChapterIndex(level, mode);
  }
}

}  // namespace

// Runs its body once, so the number of slots per mode is fixed by the first call. The
// LevelCatalogue service must be registered by then, or each mode is left with no levels.
void LevelGenerator::Init() {
  if (isInit) return;
  isInit = true;
  mapHolders.resize(Catalogue::TOTAL_MODE);
  levelMaps.assign(Catalogue::TOTAL_MODE, {});
  for (int m = 0; m < Catalogue::TOTAL_MODE; ++m) {
    const size_t index = static_cast<size_t>(m);
    // A holder already assigned is kept, then a child with the mode's name is used, and only then
    // is a new one created.
    if (!mapHolders[index]) {
      const std::string name(Controller::chapterNames[index]);
      GameObject* holder = GetGameObject().Find(name);
      mapHolders[index] = holder ? holder : &GetScene().CreateObject(name, &GetGameObject());
    }
    levelMaps[index].resize(static_cast<size_t>(PlayableLevels(static_cast<GameMode>(m))));
  }
}

// The smaller of the two counts: a mode meant to have 60 levels with 45 in the catalogue plays 45.
int LevelGenerator::PlayableLevels(GameMode mode) const {
  const std::string_view folder = FolderOf(mode);
  const LevelCatalogue* catalogue = GetScene().Services().Find<LevelCatalogue>();
  if (folder.empty() || !catalogue) return 0;
  return std::min(Catalogue::Game().GetTotalLevel(mode), catalogue->LevelCount(folder));
}

// Looks at the test level, then the maps already built, then loads the file. Returns null for an
// unknown mode, a level out of range or a file that fails to load.
LevelMap* LevelGenerator::GetLevelMap(const LevelData& levelData) {
  Init();
  // Comes before the range check, so a test level may carry a number the mode does not ship.
  if (testLevel_ && testLevel_->level == levelData.level && testLevel_->mode == levelData.mode) {
    if (LevelMap* map = testMap_.Get()) return map;
  }
  const int m = ModeValue(levelData.mode);
  if (m < 0 || m >= Catalogue::TOTAL_MODE) return nullptr;
  std::vector<Handle<LevelMap>>& maps = levelMaps[static_cast<size_t>(m)];
  const std::string name = std::string(FolderOf(levelData.mode)) + "/" + std::to_string(levelData.level);
  // Levels count from 1 and slots from 0. Passing this check also means that Init found the
  // catalogue, since without it the table is empty.
  if (levelData.level < 1 || levelData.level > static_cast<int>(maps.size())) {
    DebugLog("no level " + std::string(Controller::chapterNames[static_cast<size_t>(m)]) + " " +
             std::to_string(levelData.level) + ": the mode has " + std::to_string(maps.size()) + " playable levels");
    return nullptr;
  }
  const size_t index = static_cast<size_t>(levelData.level - 1);
  if (LevelMap* map = maps[index].Get()) return map;

  // The catalogue writes the one log line of a file that fails to load.
  Result<std::shared_ptr<const LevelFile>> file = GetScene().Services().Find<LevelCatalogue>()->Load(name);
  // The slot stays empty, so the next request tries the file again.
  if (!file) return nullptr;

  GameObject& holder = *mapHolders[static_cast<size_t>(m)];
  GameObject& levelObject = GetScene().CreateObject(
      std::string(Controller::chapterNames[static_cast<size_t>(m)]) + " " + std::to_string(levelData.level), &holder);
  levelObject.SetActive(false);
  // Keep the holder's children in level order.
  const auto before = std::count_if(maps.begin(), maps.begin() + static_cast<std::ptrdiff_t>(index),
                                    [](const Handle<LevelMap>& h) { return static_cast<bool>(h); });
  // The number of built maps with a lower level is the new one's place: with 2 and 5 built, level
  // 4 gets index 1, between them. This relies on the holder having no other children.
  levelObject.SetSiblingIndex(static_cast<size_t>(before));

  LevelMap& map = CreateLevelMap(levelObject, file.Value());
  map.themeId = map.tempMap->theme.themeId.value_or(ThemeOf(levelData.level, levelData.mode));
  maps[index] = &map;
  return &map;
}

// Replaces any earlier test level and leaves the new one inactive and unselected; SetUp with the
// same level and mode picks it up through GetLevelMap. The returned map lasts until the next
// SetTestLevel or DropTestLevel.
LevelMap& LevelGenerator::SetTestLevel(const LevelData& levelData, std::shared_ptr<const LevelFile> file) {
  Init();
  DropTestLevel();
  GameObject& levelObject = GetScene().CreateObject("TEST " + std::to_string(levelData.level), &GetGameObject());
  levelObject.SetActive(false);
  LevelMap& map = CreateLevelMap(levelObject, std::move(file));
  map.themeId = map.tempMap->theme.themeId.value_or(ThemeOf(levelData.level, levelData.mode));
  testLevel_ = LevelData{levelData.level, levelData.mode, nullptr};
  testMap_ = &map;
  return map;
}

void LevelGenerator::DropTestLevel() {
  LevelMap* map = testMap_.Get();
  // The selection is let go before the map is destroyed, so a later Clean does not reach for it.
  if (map && selectedLevelMap == map) selectedLevelMap = nullptr;
  if (map) {
    map->GetGameObject().SetActive(false);
    GetScene().Destroy(map->GetGameObject());
  }
  testMap_ = nullptr;
  testLevel_.reset();
}

void LevelGenerator::SetUp(IOnLevelFinished& listener, const LevelData& levelData) {
  Init();
  // Found before Clean, so a level that cannot be loaded leaves the running one and its listener
  // untouched.
  LevelMap* map = GetLevelMap(levelData);
  if (!map) return;  // the level it was in stays as it is
  // Must come before the new map is started: on a restart both are the same map, and a later Clean
  // would switch it off again.
  Clean();
  selectedLeveLData = levelData;
  listenner = &listener;
  selectedLevelMap = map;
  map->SetUp(levelData, *this);
  map->Active();
  if (map->sliceLimit && play::ReadPref(GetScene(), SLICE_TUTORIAL_KEY) == 0) {
    play::WritePref(GetScene(), SLICE_TUTORIAL_KEY, 1);
  }
}

// Only deactivates the map: it stays built and selected, ready to be set up again.
void LevelGenerator::Clean() {
  if (selectedLevelMap) selectedLevelMap->Deactive();
}

void LevelGenerator::OnFinished(LevelMap& levelMap, int totalStar) {
  if (listenner) listenner->OnFinished(levelMap, totalStar);
}

}  // namespace inkleap
