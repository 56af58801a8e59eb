#pragma once
// A hinge (revolute joint) pinning this object's Rigidbody2D to another body or to the world at an
// anchor, optionally with angle limits and a motor. Angles are the body's rotation relative to the
// connected one (counter-clockwise positive), measured from their relative rotation when the joint
// was made. If either body is destroyed the joint disappears and the component stays broken.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

class b2RevoluteJoint;

namespace inkleap {

class PhysicsWorld;
class Rigidbody2D;

class HingeJoint2D final : public Component {
 public:
  HingeJoint2D() = default;
  ~HingeJoint2D() override;

  // The body hinged to; null: the world.
  Rigidbody2D* ConnectedBody() const { return connected_.Get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // The pin in this object's local space (metres).
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 local);
  // The pin in the connected object's local space, or in world space when hinged to the world.
  Vec2 ConnectedAnchor() const { return connectedAnchor_; }
  // Sets it by hand (switches auto-configuration off).
  void SetConnectedAnchor(Vec2 anchor);
  // True: the connected anchor is computed so the pin stays where the anchor is when the joint is made.
  bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool automatic);

  bool UseLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  float LowerAngle() const { return lowerAngle_; }
  float UpperAngle() const { return upperAngle_; }
  // Limits in degrees (swapped if given the wrong way round).
  void SetLimits(float lowerDegrees, float upperDegrees);

  bool UseMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  // Motor speed (degrees/s) and the largest torque it may use (N·m).
  float MotorSpeed() const { return motorSpeed_; }
  float MaxMotorTorque() const { return maxMotorTorque_; }
  void SetMotor(float degreesPerSecond, float maxTorque);

  // Whether the two hinged bodies still collide with each other.
  bool EnableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);

  // Angle (degrees) and angular speed (degrees/s) of the body relative to the connected one.
  float JointAngle() const;
  float JointSpeed() const;
  // The joint exists in the world now.
  bool IsConnected() const { return joint_ != nullptr; }
  // A hinged body was destroyed; the joint is gone for good.
  bool IsBroken() const { return broken_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class JointGoodbye;
  friend class Rigidbody2D;

  void Create();
  void DestroyJoint();
  void Recreate();
  // Box2D destroyed the joint along with one of its bodies.
  void JointLost();

  PhysicsWorld* world_ = nullptr;
  b2RevoluteJoint* joint_ = nullptr;
  Handle<Rigidbody2D> connected_;
  bool hasConnected_ = false;
  bool broken_ = false;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConfigure_ = true;
  bool useLimits_ = false;
  float lowerAngle_ = 0.0f;
  float upperAngle_ = 0.0f;
  bool useMotor_ = false;
  float motorSpeed_ = 0.0f;
  float maxMotorTorque_ = 10000.0f;
  bool enableCollision_ = false;
};

}  // namespace inkleap
