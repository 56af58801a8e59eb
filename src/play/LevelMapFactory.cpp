/*
 * Reads which alternative the file's goal variant holds, adds the matching subclass to the level
 * object and loads it through the virtual Load. The level has no working copy until SetUp runs.
 */
#include <cassert>
#include <variant>

#include "platform/core/GameObject.h"
#include "play/LevelMap_Mode1.h"
#include "play/LevelMap_Mode2.h"
#include "play/LevelMap_Mode3.h"
#include "play/LevelMap_Mode4.h"

namespace inkleap {

LevelMap& CreateLevelMap(GameObject& levelObject, std::shared_ptr<const LevelFile> file) {
  assert(file && "a level map needs its level file");
  LevelMap* map = nullptr;
  if (std::holds_alternative<Mode1Goal>(file->goal)) {
    map = &levelObject.AddComponent<LevelMap_Mode1>();
  } else if (std::holds_alternative<Mode2Goal>(file->goal)) {
    map = &levelObject.AddComponent<LevelMap_Mode2>();
  } else if (std::holds_alternative<Mode3Goal>(file->goal)) {
    map = &levelObject.AddComponent<LevelMap_Mode3>();
  } else {
    // Takes whatever goal the three tests above did not match, so a new goal type needs its own
    // branch before this one.
    map = &levelObject.AddComponent<LevelMap_Mode4>();
  }
  map->Load(std::move(file));
  return *map;
}

}  // namespace inkleap
