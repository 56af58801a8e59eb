#pragma once
// A fan blowing along its right axis. Every frame its air column (a trigger box with a point
// effector pushing away from the fan) reaches exactly to the first solid thing in front of it, its
// streaks live long enough to cross the column, and its blade turns.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class BoxCollider2D;
class GameObject;
class ParticleSystem;
class PointEffector2D;
class SpriteRenderer;
class Transform;
struct PipeDef;

// See the top of this file.
class Pipe : public Component {
 public:
  // Metres the fan looks ahead for an obstacle.
  static constexpr float RAY_LENGTH = 100.0f;
  // Seconds of streak life per metre of column.
  static constexpr float STREAK_SECONDS_PER_METRE = 0.2f;

  // The fan's transform: the column runs along its right axis.
  Transform* _transform = nullptr;
  // The turning blade (second child), the housing's picture (first child), the streaks (third child).
  Transform* blade = nullptr;
  SpriteRenderer* pipeSprite = nullptr;
  ParticleSystem* lightPS = nullptr;
  // The air column and the force acting inside it.
  BoxCollider2D* bc = nullptr;
  PointEffector2D* pointEffector2D = nullptr;
  // The column's current length (metres).
  float length = 10.0f;
  // The push is 2 x power newtons; the blade turns 2 x power degrees a frame.
  float power = 5.0f;
  // The column's size and offset: their y stays, their x follows `length`.
  Vec2 size{0.0f, 0.5f};
  Vec2 offset{0.0f, 0.0f};
  // Degrees per frame added to the blade's rotation about z (the only axis in 2D); set at start.
  float rotateSpeed = 0.0f;

  // Builds the fan of `def` under `parent`: housing, blade, streaks and air column.
  static Pipe& Create(GameObject& parent, const PipeDef& def);

 protected:
  void Start() override;
  void Update() override;

 private:
  // The faint band that shows the column's reach (fourth child).
  Transform* air_ = nullptr;
};

}  // namespace inkleap
