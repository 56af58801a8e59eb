// The drawing manager's life and its per-frame step; the stroke itself is in DrawingStroke.cpp.

#include "drawing/DrawingManager.h"

#include "drawing/BlockDrawing.h"
#include "drawing/DrawArea.h"
#include "platform/ui/UiEventSystem.h"
#include "drawing/DrawingCalls_internal.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/input/InputState.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "shop/PenControl.h"

namespace inkleap {

namespace {

// The draw area whose collider this is, when the collider is a draw area's.
DrawArea* DrawAreaOf(Collider2D* collider) {
  // Accepts null, so FingerHeld can pass on the result of its overlap test unchecked.
  if (!collider || !collider->GetGameObject().CompareTag(tags::DRAW_AREA)) return nullptr;
  return collider->GetGameObject().GetComponent<DrawArea>();
}

}  // namespace

// The first manager to wake keeps the slot; a later one leaves it alone, and OnDestroy clears it
// only for its holder.
void DrawingManager::Awake() {
  if (!Instance) Instance = this;
}

void DrawingManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void DrawingManager::Start() {
  mousePointer = GetScene().Find("MousePointer");
  cloneNumber = 0;
  // The finger's pointer is on this layer too, so it cannot collide with a stroke being drawn
  // there.
  PhysicsWorld::Of(GetScene()).IgnoreLayerCollision(layers::ON_DRAW, layers::ON_DRAW);
  if (GameObject* templateObject = path.Get()) {
    if (LineRenderer* line = templateObject->GetComponent<LineRenderer>()) {
      // Points in local space let the line follow its object when the body moves.
      line->useWorldSpace = false;
      line->material = lineMaterial;
      line->sortingOrder = STROKE_ORDER;
    }
  }
  posCount = 0;
}

void DrawingManager::Update() {
  if (!drawing::InputAllowed()) {
    // A stroke that is open stays open, and a release in such a frame is not seen.
    HidePen();
    return;
  }
  const InputState* input = GetScene().Services().Find<InputState>();
  const Camera* camera = Camera::Main(GetScene());
  if (!input || !camera) return;
  // Every place the finger was at since the last frame, in order: a fast stroke keeps its shape,
  // and a press and release between two frames still draws, whatever the frame rate.
  const std::span<const PointerStep> steps = input->PointerSteps();
  if (steps.empty() && input->PointerHeld()) FingerHeld(input->PointerPosition(), false, *camera);
  for (const PointerStep& step : steps) {
    if (step.held) FingerHeld(step.position, step.pressed, *camera);
    if (step.released && isInitLine_) FinishStroke();
  }
}

void DrawingManager::FingerHeld(Vec2 screenPixels, bool pressed, const Camera& camera) {
  mouseDown = true;
  BlockDrawing::freeze = true;
  if (currentInk <= 0.0f) {
    HidePen();
    return;
  }
  const Vec2 finger = camera.ScreenToWorld(screenPixels);
  if (GameObject* pointer = mousePointer.Get()) pointer->GetTransform().SetPosition(finger);

  const PhysicsWorld& physics = PhysicsWorld::Of(GetScene());
  Collider2D* hit = physics.OverlapPoint(finger, layerMask);
  const Collider2D* mouseRay = physics.OverlapPoint(finger, layerGround);
  isWallDetect = mouseRay == nullptr;

  // After a cancelled stroke only a new touch draws.
  if (waitForTouch_) {
    if (!pressed) return;
    waitForTouch_ = false;
  }
  if (pressed) {
    centerOfMass = {};
    centerOfMassCount = 0;
    if (!canDraw_) return;
    // A touch on the level that no draw area takes: say where strokes go (not for the HUD's buttons).
    if (!isInitLine_ && !DrawAreaOf(hit) && !IsPointerOverUi(GetScene(), screenPixels)) {
      drawing::CueOutsideArea(screenPixels);
    }
  }
  // A touch that lands on a draw area, or a held finger that slides onto one, opens a stroke.
  if (canDraw_ && !isInitLine_ && isWallDetect) {
    if (DrawArea* area = DrawAreaOf(hit)) {
      StartStroke(*area);
      centerOfMass = {};
      centerOfMassCount = 0;
    }
  }

  if (!newVerticies_.empty()) {
    isCheckingDraw = physics.Linecast(newVerticies_[static_cast<size_t>(posCount)], finger, layerChecking).has_value();
  }
  if (isCheckingDraw && isInitLine_ && hit) {
    ShowPreview(newVerticies_[static_cast<size_t>(posCount)], finger);
  } else {
    HidePreview();
  }
  if (isInitLine_ && !isCheckingDraw) ExtendStroke(finger);
}

// Strokes already destroyed elsewhere give a null handle and are skipped. Clearing isInitLine_
// keeps a later release from finishing a stroke that is gone. The ink is not refilled here.
void DrawingManager::ClearLineList() {
  for (const Handle<GameObject>& stroke : lineList) {
    if (GameObject* object = stroke.Get()) GetScene().Destroy(*object);
  }
  lineList.clear();
  ClearPoints();
  newVerticies2.clear();
  clone.Reset();
  centerOfMass = {};
  centerOfMassCount = 0;
  isInitLine_ = false;
  isCheckingDraw = false;
  HidePen();
}

void DrawingManager::CancelStroke() {
  if (GameObject* open = OpenStroke()) {
    std::erase_if(lineList, [open](const Handle<GameObject>& stroke) { return stroke.Get() == open; });
    GetScene().Destroy(*open);
  }
  RenewList();
  waitForTouch_ = true;
}

// Leaves lineList and the last band outline as they are, so a stroke abandoned in that list is
// counted by StrokeCount and destroyed by ClearLineList.
void DrawingManager::RenewList() {
  ClearPoints();
  isInitLine_ = false;
  isCheckingDraw = false;
  clone.Reset();
  HidePen();
}

// The lists and posCount go together, since posCount indexes newVerticies_.
void DrawingManager::ClearPoints() {
  newVerticies.clear();
  newVerticies_.clear();
  posCount = 0;
}

// Three live strokes with one of them still open count as 2.
int DrawingManager::StrokeCount() const {
  int count = 0;
  const GameObject* open = OpenStroke();
  for (const Handle<GameObject>& stroke : lineList) {
    if (const GameObject* object = stroke.Get(); object && object != open) ++count;
  }
  return count;
}

// The flag decides, not the handle, so a stroke still held in clone after drawing ends does not
// count as open.
GameObject* DrawingManager::OpenStroke() const { return isInitLine_ ? clone.Get() : nullptr; }

GameObject* DrawingManager::PenObject() const {
  return PenControl::Instance ? &PenControl::Instance->GetGameObject() : penObject.Get();
}

void DrawingManager::ShowPen(Vec2 at) {
  if (GameObject* pen = PenObject()) {
    pen->GetTransform().SetPosition(at);
    pen->SetActive(true);
  }
}

// Called on every frame with input blocked, so it must bear being repeated on a pen already
// hidden.
void DrawingManager::HidePen() {
  if (PenControl::Instance) PenControl::Instance->DeActiveEffect();
  if (GameObject* pen = PenObject()) pen->SetActive(false);
}

}  // namespace inkleap
