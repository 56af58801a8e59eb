#pragma once
// Moves its object along a closed path through way points, lap after lap: half a second after
// start it builds the path (its own position, then the way-point holder's children in order) and
// sends an invisible guide along it, one lap per path length / `speed` seconds; each physics step
// its body follows the guide by velocity, so it carries and pushes what it touches. Ghosts use it
// too. Without a way-point holder it stays where it is.

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/geometry/PathTween.h"

namespace inkleap {

class Rigidbody2D;
class Transform;
struct MoveablePlatformDef;
struct MovePathDef;

// See the top of this file.
class MoveablePlatform : public Component {
 public:
  // Seconds from start to the first move.
  static constexpr float START_DELAY_SECONDS = 0.5f;
  // Samples per path segment, and the heading's look-ahead (fraction of a lap).
  static constexpr int PATH_RESOLUTION = 10;
  static constexpr float LOOK_AHEAD = 0.001f;
  // Laps before the motion ends (never, in practice).
  static constexpr int LOOPS = 999999;

  // The body moved each physics step (null: the transform itself is moved).
  Rigidbody2D* rb = nullptr;
  // The path: the start, then the corners.
  std::vector<Vec2> wayPoints;
  // Whose children, in order, mark the path's corners.
  Transform* wayPointHolder = nullptr;
  // The invisible guide the path motion moves; the body follows it.
  Handle<GameObject> _target;
  // Units per second, for the lap time.
  float speed = 3.0f;
  // Kept at the body's position, when set.
  Transform* carriedObject = nullptr;
  PathType pathType = PathType::CatmullRom;
  // The running path motion; empty while stopped.
  std::optional<PathTween> t;
  // Seconds per lap.
  float time = 0.0f;
  // The path has been built.
  bool init = false;

  // Builds the platform of `def` under `parent`: a kinematic bar and its way points.
  static MoveablePlatform& Create(GameObject& parent, const MoveablePlatformDef& def);
  // Adds a platform motion to `object` (not yet active) along `path`, its way points held by a new
  // holder under `holderParent` (the object itself will do: the path is read before it moves).
  static MoveablePlatform& AddTo(GameObject& object, GameObject& holderParent, const MovePathDef& path);

  // Builds the path and starts moving.
  void Active();
  // Switches the component off, which ends the motion.
  void Stop();

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Starts the motion along `wayPoints` from `from`.
  void StartMotion(Vec2 from);
};

}  // namespace inkleap
