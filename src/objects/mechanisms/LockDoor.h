#pragma once
// A door that every press of a button listing it toggles: solid while closed, a faint outline
// while open. It shows its colour class and the numbers of the buttons that work it.

#include <string>

#include "objects/mechanisms/IOnButtonActivated.h"
#include "platform/core/Component.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class Animator;
class Collider2D;
class GameObject;
class SpriteRenderer;
struct LockDoorDef;

// See the top of this file.
class LockDoor : public Component, public IOnButtonActivated {
 public:
  // Volume of the door's sound.
  static constexpr float VOLUME = 0.4f;

  // Bool "open": the panel fades out (open) or back in (closed).
  Animator* ani = nullptr;
  // The door's state; its value when built is the state at the start.
  bool open = false;
  // The panel and its frame, tinted alike.
  SpriteRenderer* sr = nullptr;
  SpriteRenderer* sr2 = nullptr;
  BlockType type = BlockType::None;

  // Builds the door of `def` under `parent`; `numbers` names the buttons that work it ("1, 3").
  static LockDoor& Create(GameObject& parent, const LockDoorDef& def, const std::string& numbers);

  // Toggles the door and plays its sound.
  void Active() override;
  void Open();
  void Close();

 protected:
  void Start() override;

 private:
  // Solid only while closed.
  void ApplyState();
};

}  // namespace inkleap
