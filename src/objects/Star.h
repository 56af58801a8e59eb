#pragma once
// A collectible star: touched by a stroke or a block of its colour class, or by any star box, it
// pops and tells the level map that holds it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "play/ICleanable.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class Animator;
class GameObject;
class LevelMap;
class SpriteRenderer;
class Transform;
struct StarDef;

// See the top of this file.
class Star : public Component, public ICleanable {
 public:
  // Radius of the star's trigger, world units.
  static constexpr float TRIGGER_RADIUS = 0.3f;
  // Width of its picture, world units.
  static constexpr float SIZE = 0.62f;
  // Volume of the collection sound.
  static constexpr float POP_VOLUME = 0.65f;

  Transform* _transform = nullptr;
  SpriteRenderer* sr = nullptr;
  BlockType type = BlockType::None;
  // Collected in this attempt.
  bool isActivated = false;

  // Builds a star of `def` under `parent`: its trigger, its picture and the "Active" pop.
  static Star& Create(GameObject& parent, const StarDef& def);

  // Tints the star: `c` for class None, else its class's theme colour.
  void SetColor(Color c);
  void Active();
  void Deactive();
  // The collection effect.
  virtual void Pop();
  // Idle and shown again.
  void Clean() override;

 protected:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // The level map that holds the star (its nearest ancestor), or null.
  LevelMap* HoldingLevelMap() const;
  // The star's animator (on its picture), or null.
  Animator* Ani() const;
  // Adds the parts every kind of star shares: its trigger, its picture `icon` and class glyph.
  static void BuildParts(GameObject& object, Star& star, const char* icon);
  // Shows the picture at `scale` times its size and `alpha` times its colours' opacity.
  void SetPicture(float scale, float alpha);

 private:
  // The class colour the picture shows, and the glyph on it (null for class None).
  Color color_ = Color::White();
  SpriteRenderer* glyph_ = nullptr;
};

}  // namespace inkleap
