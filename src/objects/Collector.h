#pragma once
// The catch area under the level. In the drop-mass goal it measures how much of a colour's block
// mass has fallen out of the level and tells the level map. It belongs to the level-play
// controller and lives for the whole run.

#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "play/ICleanable.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class Block;
class BoxCollider2D;
class GameObject;
class LevelMap;
struct CollectorDef;

// See the top of this file.
class Collector : public Component, public ICleanable {
 public:
  // Box colliders a collector has; the one at MODE_BOX moves with the mode (SetCollector).
  static constexpr int BOX_COUNT = 4;
  static constexpr int MODE_BOX = 3;
  // A collected share this close to the whole (percent) counts as all of it.
  static constexpr float WHOLE_TOLERANCE = 0.001f;
  // Seconds after which a collected block is hidden.
  static constexpr float HIDE_DELAY_SECONDS = 0.2f;

  // Collected mass per colour class, times 100.
  std::map<BlockType, float> totalMass;
  LevelMap* selectedLevelMap = nullptr;
  // Its box colliders, in component order.
  std::vector<BoxCollider2D*> bc;

  // Builds a collector object "Collector" under `parent` (null: a root), tagged and layered, with
  // its BOX_COUNT trigger boxes placed for `def`.
  static Collector& Create(Scene& scene, GameObject* parent, const CollectorDef& def);

  // Places the catch area as `def` says: its centre and the boxes' sizes around it.
  void Place(const CollectorDef& def);
  // Moves the fourth box collider's offset to (0, size).
  void SetCollector(float size);
  // Forgets the collected mass.
  void Clean() override;
  // Restarts the level.
  void ResetLevel();

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  // Blocks already weighed in this level: a block crossing several boxes counts once.
  std::vector<Handle<Block>> collected_;
};

}  // namespace inkleap
