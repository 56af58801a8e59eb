#pragma once
// A button that a block, stroke or star box presses once: it sinks, tells every listener of the
// objects it lists (in order) and clicks. Its cap shows its colour class and its number, and the
// doors it works show the same.

#include <string>
#include <vector>

#include "objects/mechanisms/IOnButtonActivated.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class Animator;
class GameObject;
class SpriteRenderer;
struct DoorButtonDef;

// See the top of this file.
class DoorButton : public Component {
 public:
  // Volume of the click.
  static constexpr float VOLUME = 0.4f;

  // Trigger "Active": the press.
  Animator* ani = nullptr;
  // The objects told of a press.
  std::vector<GameObject*> obj;
  // The listener of each entry of `obj`, in the same order (null where an entry has none).
  std::vector<IOnButtonActivated*> listenner;
  // Pressed already.
  bool active = false;
  // The cap, tinted in the class colour.
  SpriteRenderer* sr = nullptr;
  BlockType type = BlockType::None;

  // Builds the button of `def` under `parent`, showing `number`; `obj` is filled by the caller.
  static DoorButton& Create(GameObject& parent, const DoorButtonDef& def, int number);

 protected:
  void Start() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

// The colour a button or door of class `type` under `object`'s level shows: the level's theme
// material for class None, else the class's own.
Color MechanismClassColor(const GameObject& object, BlockType type);

// Adds a number badge reading `text` at `at` under `parent`, `height` tall, drawn at `order`.
void AddNumberBadge(GameObject& parent, const std::string& text, Vec2 at, float height, int order);

}  // namespace inkleap
