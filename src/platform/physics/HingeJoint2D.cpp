/*
 * Keeps a Box2D revolute joint in step with the component's settings. Enabling creates the joint,
 * and disabling or destruction removes it. Settings that Box2D can change on a live joint are
 * passed straight on, while the others rebuild it through Recreate. The fields hold the settings
 * whether or not a joint exists, so Create can apply them later.
 */
#include "platform/physics/HingeJoint2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld_internal.h"
#include "platform/physics/Rigidbody2D.h"

namespace inkleap {

HingeJoint2D::~HingeJoint2D() { DestroyJoint(); }

void HingeJoint2D::OnEnable() { Create(); }
void HingeJoint2D::OnDisable() { DestroyJoint(); }
void HingeJoint2D::OnDestroy() { DestroyJoint(); }

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  hasConnected_ = body != nullptr;
  // A new choice of body clears the broken state, which would otherwise make Create return early;
  // the anchor setters leave it alone.
  broken_ = false;
  Recreate();
}

void HingeJoint2D::SetAnchor(Vec2 local) {
  anchor_ = local;
  Recreate();
}

void HingeJoint2D::SetConnectedAnchor(Vec2 anchor) {
  connectedAnchor_ = anchor;
  autoConfigure_ = false;
  Recreate();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
  autoConfigure_ = automatic;
  Recreate();
}

void HingeJoint2D::SetUseLimits(bool use) {
  useLimits_ = use;
  if (joint_) joint_->EnableLimit(use);
}

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
  // Box2D needs lower <= upper, so the pair is ordered before it is stored: (45, -30) becomes
  // -30..45.
  lowerAngle_ = std::min(lowerDegrees, upperDegrees);
  upperAngle_ = std::max(lowerDegrees, upperDegrees);
  if (joint_) joint_->SetLimits(lowerAngle_ * DEG2RAD, upperAngle_ * DEG2RAD);
}

void HingeJoint2D::SetUseMotor(bool use) {
  useMotor_ = use;
  if (joint_) joint_->EnableMotor(use);
}

void HingeJoint2D::SetMotor(float degreesPerSecond, float maxTorque) {
  motorSpeed_ = degreesPerSecond;
  maxMotorTorque_ = maxTorque;
  if (joint_) {
    joint_->SetMotorSpeed(degreesPerSecond * DEG2RAD);
    joint_->SetMaxMotorTorque(maxTorque);
  }
}

void HingeJoint2D::SetEnableCollision(bool enable) {
  // Box2D reads this flag from the joint definition and has no setter for it, hence the rebuild.
  enableCollision_ = enable;
  Recreate();
}

float HingeJoint2D::JointAngle() const { return joint_ ? joint_->GetJointAngle() * RAD2DEG : 0.0f; }
float HingeJoint2D::JointSpeed() const { return joint_ ? joint_->GetJointSpeed() * RAD2DEG : 0.0f; }

void HingeJoint2D::Recreate() {
  // While inactive the new setting is just stored; OnEnable builds the joint with it. A rebuild
  // also takes a new reference angle, so JointAngle restarts at 0.
  if (!IsActiveAndEnabled()) return;
  DestroyJoint();
  Create();
}

void HingeJoint2D::Create() {
  if (joint_ || broken_) return;
  // Without a body on the object (yet) there is nothing to pin; a Rigidbody2D added later makes it.
  Rigidbody2D* own = GetGameObject().GetComponent<Rigidbody2D>();
  if (!own) return;
  Rigidbody2D* connected = connected_.Get();
  // A body was chosen but no longer exists. Without hasConnected_ this would look like "hinged to
  // the world" and pin the object to the ground.
  if (hasConnected_ && !connected) {
    broken_ = true;
    return;
  }
  if (connected == own) {
    DebugLog("HingeJoint2D " + GetGameObject().Path() + ": connected to its own body");
    return;
  }
  world_ = &PhysicsWorld::Of(GetScene());
  PhysicsWorld::Impl& in = world_->Internals();
  b2Body* bodyB = own->EnsureBody();
  b2Body* bodyA = connected ? connected->EnsureBody() : in.ground;

  // Anchors are given in scaled local spaces; Box2D wants them in the bodies' rigid frames.
  const Vec2 pin = GetTransform().TransformPoint(anchor_);
  Vec2 connectedPin;
  if (autoConfigure_) {
    // Both bodies share the same world pin, so the joint starts with no error to correct. The
    // result is stored so ConnectedAnchor() reports it.
    connectedPin = pin;
    connectedAnchor_ = connected ? connected->GetTransform().InverseTransformPoint(pin) : pin;
  } else {
    connectedPin = connected ? connected->GetTransform().TransformPoint(connectedAnchor_) : connectedAnchor_;
  }
  b2RevoluteJointDef def;
  def.bodyA = bodyA;
  def.bodyB = bodyB;
  def.localAnchorB = ToB2(RigidPose(GetTransform()).Inverse().TransformPoint(pin));
  // The ground body sits at the origin unrotated, so a world point is already in its local frame.
  def.localAnchorA =
      connected ? ToB2(RigidPose(connected->GetTransform()).Inverse().TransformPoint(connectedPin)) : ToB2(connectedPin);
  // Box2D reports angle B - angle A - reference, so the joint starts at 0. With B at 30 and A at
  // 10 degrees the reference is 20; turning B to 50 then reads as 20.
  def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
  def.enableLimit = useLimits_;
  def.lowerAngle = lowerAngle_ * DEG2RAD;
  def.upperAngle = upperAngle_ * DEG2RAD;
  def.enableMotor = useMotor_;
  def.motorSpeed = motorSpeed_ * DEG2RAD;
  def.maxMotorTorque = maxMotorTorque_;
  def.collideConnected = enableCollision_;
  // JointGoodbye reads this pointer back to find the component when Box2D drops the joint.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = static_cast<b2RevoluteJoint*>(in.world.CreateJoint(&def));
}

void HingeJoint2D::DestroyJoint() {
  // Makes repeated calls harmless: disable, destroy and the destructor may each come here. A
  // non-null joint_ also implies that Create has set world_.
  if (!joint_) return;
  world_->Internals().world.DestroyJoint(joint_);
  joint_ = nullptr;
}

void HingeJoint2D::JointLost() {
  // Box2D frees this joint itself, so the pointer is dropped without calling DestroyJoint on it.
  joint_ = nullptr;
  broken_ = true;
}

}  // namespace inkleap
