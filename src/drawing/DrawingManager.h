#pragma once
// Turns the finger into strokes. While the finger moves inside a draw area it samples points,
// draws them as a line, charges ink for the distance covered and refuses to draw through
// obstacles; when the finger lifts, the line becomes a solid body (a band around the line, a mass
// that grows with its length, a centre of mass at its centroid) pulled in its area's direction
// by a BlockDrawing. It owns every stroke of the current level until the level is cleared.
// There is one, on an object named "DrawingManager".
//
// Sampling: both point lists begin with the start point twice, so the reference point
// newVerticies_[posCount] is the accepted point before the newest one. A point is accepted once
// the finger is more than verticesDistance from it, and that distance is the ink charged.

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/graphics/Material.h"
#include "platform/physics/PhysicsTypes.h"
#include "play/GameLayers.h"
#include "play/format/LevelEnums.h"

namespace inkleap {

class Camera;
class DrawArea;
class GameObject;
class InputState;
class LineRenderer;
class Rigidbody2D;
class Scene;
class StrokeCollider2D;

// See the top of this file.
class DrawingManager : public Component {
 public:
  // The scene's one manager; null before it starts and after it is destroyed.
  inline static DrawingManager* Instance = nullptr;
  // Running number in stroke names ("Drawing0", "Drawing1", ...); reset when the manager starts.
  inline static int cloneNumber = 0;

  // Stroke constants (forced when the manager starts).
  static constexpr float widthStart = 0.15f;
  static constexpr float widthEnd = 0.15f;
  static constexpr float verticesDistance = 0.1f;
  static constexpr float massCenterPrecision = 100.0f;
  static constexpr bool dynamicMass = true;
  static constexpr float massScale = 1.0f;
  static constexpr float gravityScale = 1.0f;
  // Ink a tap (no accepted point) costs.
  static constexpr float TAP_INK = 0.2f;
  // A finished stroke's band merges the points of its straight runs that lie within this of the
  // run (units, about a finger's wobble), so what slides along it does not catch on the joints.
  static constexpr float STRAIGHT_RUN_TOLERANCE = 0.03f;
  // Radius of the finger's pointer collider and of a stroke's end caps.
  static constexpr float POINTER_RADIUS = 0.076f;
  // Volume of the pencil sound of a finished stroke (0..1).
  static constexpr float DRAW_VOLUME = 0.3f;
  // Opacity of the blocked-path preview segment: fully opaque, in the stroke's colour.
  static constexpr float PREVIEW_ALPHA = 1.0f;
  // Sorting order of strokes and of the preview segment, in the strokes' sorting layer.
  static constexpr int STROKE_ORDER = 2;
  static constexpr int PREVIEW_ORDER = 4;

  // Builds the manager's objects in `scene`: "DrawingManager" (with the inactive stroke template
  // "path" under it), "MousePointer" and the pen, and the manager itself; fills drawClips from
  // the scene's clip library when it has one.
  static DrawingManager& Create(Scene& scene);

  // Settings given by the scene.
  // The stroke template: line renderer, rigid body and band collider, on layer "OnDraw".
  Handle<GameObject> path;
  // The pencil sounds; one is played, chosen at random, when a stroke of two or more points ends.
  std::vector<ClipPtr> drawClips;
  // Looks of strokes, of the blocked-path preview and of hint lines (read by Hint).
  Material lineMaterial;
  Material lineBlurMaterial;
  // Hint lines are drawn with this.
  Material hintMaterial;
  // Surfaces: the default, and the one finished strokes use.
  std::shared_ptr<const PhysicsMaterial2D> material;
  std::shared_ptr<const PhysicsMaterial2D> miniFriction;
  // Layers tested under the finger for a draw area, for ground on which no stroke starts, and
  // those that block the straight path from the reference point to the finger.
  LayerMask layerMask = DrawAreaMask();
  LayerMask layerGround = GroundMask();
  LayerMask layerChecking = CheckingMask();
  // The pen shown while drawing, when the scene has no PenControl.
  Handle<GameObject> penObject;
  // Called with the points of every stroke that finishes with at least one accepted point (start
  // point first, release point last); the hint recorder listens here.
  std::function<void(const std::vector<Vec2>&)> onStrokeFinished;

  // Ink left in the current level, world units of stroke length.
  float currentInk = 0.0f;
  // The strokes of the current level, in drawing order.
  std::vector<Handle<GameObject>> lineList;

  // Destroys every stroke and forgets the open one.
  void ClearLineList();
  // Abandons the open stroke (it stays, still kinematic and a trigger) without touching finished ones.
  void RenewList();
  // Removes the open stroke and draws nothing more until the finger is lifted and
  // put down again: what is drawn while a level restarts stays out of the next attempt.
  void CancelStroke();
  // Strokes are drawn only while this is true (it starts true; nothing in the game clears it).
  bool CandrawL() const { return canDraw_; }
  void CandrawL(bool value) { canDraw_ = value; }
  // A stroke is open (being drawn).
  bool IsDrawing() const { return isInitLine_; }
  // Finished strokes of this level (taps included).
  int StrokeCount() const;
  // The stroke being drawn, or null.
  GameObject* OpenStroke() const;
  // The points of the open (or last finished) stroke, world units: the start point twice while
  // it is drawn; once finished, the start point once and the release point last.
  const std::vector<Vec2>& StrokePoints() const { return newVerticies; }
  // The band outline of the last finished stroke, world units: one side forward, the other back.
  const std::vector<Vec2>& BandOutline() const { return newVerticies2; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The rest of the state (the open stroke, its point lists, bounds and colour) is private.
 private:
  // One place the finger was at while held, `screenPixels` (`pressed`: it went down there).
  void FingerHeld(Vec2 screenPixels, bool pressed, const Camera& camera);
  void StartStroke(DrawArea& area);
  void ExtendStroke(Vec2 finger);
  void FinishStroke();
  // Builds newVerticies2 around newVerticies (the release point left out).
  void BuildOutline();
  // Adds the stroke's mass per length and sets its centre of mass at the centroid of its points.
  void ApplyMassAndCentroid(Rigidbody2D& body);
  // Makes the finished stroke static or dynamic and gives it its area's pull.
  void SetGravity(AreaType type);
  // Takes the bounds, colour, gravity and class of the area the stroke starts in.
  void LoadArea(const DrawArea& area);
  // Shows the preview segment from the reference point to the finger.
  void ShowPreview(Vec2 from, Vec2 to);
  void HidePreview();
  // The pen's object: the PenControl's when the scene has one, else penObject.
  GameObject* PenObject() const;
  void ShowPen(Vec2 at);
  // Stops the pen's effect and hides it.
  void HidePen();
  void ClearPoints();

  bool canDraw_ = true;
  bool isInitLine_ = false;
  bool waitForTouch_ = false;
  bool isCheckingDraw = false;
  bool mouseDown = false;
  bool isWallDetect = true;

  Handle<GameObject> mousePointer;
  Handle<GameObject> clone;
  Handle<LineRenderer> pathLineRenderer;
  Handle<Rigidbody2D> pathRigidbody;
  // The band collider: one rectangle per segment with round joints, so strokes that cross
  // themselves or bend sharply still collide along their whole length.
  Handle<StrokeCollider2D> pathPolygonCollider;
  Handle<LineRenderer> lineBlur;

  std::vector<Vec2> newVerticies;
  std::vector<Vec2> newVerticies_;
  std::vector<Vec2> newVerticies2;
  int posCount = 0;
  Vec2 centerOfMass;
  int centerOfMassCount = 0;
  Color colorStart = Color::White();
  Color colorEnd = Color::White();

  float minX = 0.0f;
  float maxX = 0.0f;
  float minY = 0.0f;
  float maxY = 0.0f;
  AreaType typeArea = AreaType::Down;
  BlockType _blockType = BlockType::None;
};

}  // namespace inkleap
