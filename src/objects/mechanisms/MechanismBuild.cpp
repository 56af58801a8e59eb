/*
 * Turns a level's mechanism definitions into objects in two passes and a linking step. The first
 * pass only numbers the buttons, because a door needs its label when it is built and may stand
 * before its buttons in the file. The second creates each object, remembering doors and buttons,
 * and the last hands every button the doors it lists. Doors are identified throughout by their
 * index in `defs.objects`.
 */
#include "objects/mechanisms/MechanismBuild.h"

#include <map>
#include <string>
#include <variant>

#include "objects/mechanisms/DoorButton.h"
#include "objects/mechanisms/Hook.h"
#include "objects/mechanisms/Laser.h"
#include "objects/mechanisms/LockDoor.h"
#include "objects/mechanisms/Magnet.h"
#include "objects/mechanisms/MoveablePlatform.h"
#include "objects/mechanisms/Pipe.h"
#include "objects/mechanisms/Rope.h"
#include "objects/mechanisms/SpringController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/format/LevelFile.h"

namespace inkleap {

namespace {

// The body a rope's end hangs from, among the holders already built.
Rigidbody2D* BodyOf(GameObject& content, const BodyRefDef& ref) {
  // The index is a child's place in its holder, so the holders must be filled, in definition
  // order, before this runs. A missing holder, child or body gives null.
  const GameObject* holder =
      content.Find(ref.holder == BodyRefDef::Holder::StarBox ? STAR_BOX_HOLDER : BLOCK_HOLDER);
  const GameObject* body = holder ? holder->Child(static_cast<size_t>(ref.index)) : nullptr;
  return body ? body->GetComponent<Rigidbody2D>() : nullptr;
}

}  // namespace

void BuildMechanisms(GameObject& content, const LevelContent& defs) {
  // Buttons are numbered 1, 2, ... in file order; each door shows the numbers of its buttons.
  std::map<int, std::string> doorNumbers;
  int number = 0;
  for (const LevelObjectDef& object : defs.objects) {
    const auto* button = std::get_if<DoorButtonDef>(&object);
    if (!button) continue;
    ++number;
    for (int door : button->doors) {
      // The first mention of a door creates an empty text. If buttons 1 and 3 list the same door,
      // it ends as "1 3".
      std::string& text = doorNumbers[door];
      text += (text.empty() ? "" : " ") + std::to_string(number);
    }
  }

  std::map<int, GameObject*> doors;
  std::vector<std::pair<DoorButton*, const DoorButtonDef*>> buttons;
  // Counting restarts so that each button gets the same number the doors already show.
  number = 0;
  for (size_t i = 0; i < defs.objects.size(); ++i) {
    const LevelObjectDef& object = defs.objects[i];
    if (const auto* laser = std::get_if<LaserDef>(&object)) {
      Laser::Create(content, *laser);
    } else if (const auto* pipe = std::get_if<PipeDef>(&object)) {
      Pipe::Create(content, *pipe);
    } else if (const auto* platform = std::get_if<MoveablePlatformDef>(&object)) {
      MoveablePlatform::Create(content, *platform);
    } else if (const auto* button = std::get_if<DoorButtonDef>(&object)) {
      buttons.push_back({&DoorButton::Create(content, *button, ++number), button});
    } else if (const auto* door = std::get_if<LockDoorDef>(&object)) {
      // A door no button lists gets an empty text here.
      doors[static_cast<int>(i)] = &LockDoor::Create(content, *door, doorNumbers[static_cast<int>(i)]).GetGameObject();
    } else if (const auto* hook = std::get_if<HookDef>(&object)) {
      Hook::Create(content, *hook);
    } else if (const auto* rope = std::get_if<RopeDef>(&object)) {
      Rope::Create(content, *rope, rope->below ? BodyOf(content, *rope->below) : nullptr);
    } else if (const auto* spring = std::get_if<SpringControllerDef>(&object)) {
      SpringController::Create(content, *spring);
    } else if (const auto* magnet = std::get_if<MagnetDef>(&object)) {
      Magnet::Create(content, *magnet);
    }
  }
  // Linked only now, since a button may precede its door. An index that is not a door's is
  // skipped.
  for (auto& [button, def] : buttons) {
    for (int door : def->doors) {
      const auto found = doors.find(door);
      if (found != doors.end()) button->obj.push_back(found->second);
    }
  }
}

}  // namespace inkleap
