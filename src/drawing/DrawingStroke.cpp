// One stroke of the drawing manager: opened over a draw area, grown a point at a time, and turned
// into a solid body pulled in its area's direction when the finger lifts.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "drawing/BlockDrawing.h"
#include "drawing/DrawArea.h"
#include "drawing/DrawingCalls_internal.h"
#include "drawing/DrawingManager.h"
#include "drawing/StrokeTemplate_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/StrokeCollider2D.h"
#include "shop/PenControl.h"
#include "sound/SoundManager.h"

namespace inkleap {

namespace {

// A quarter turn, as the outline is built with it.
constexpr float QUARTER_TURN = 1.5707964f;

}  // namespace

// Relies on FingerHeld having moved the pointer object to the finger just before, since the start
// point is read from there. FingerHeld also zeroes the centroid sums right after this returns.
void DrawingManager::StartStroke(DrawArea& area) {
  isInitLine_ = true;
  GameObject* pointer = mousePointer.Get();
  const Vec2 start = pointer ? pointer->GetTransform().Position() : Vec2{};
  if (pointer) pointer->GetTransform().SetLocalScale({widthEnd, widthEnd});
  ShowPen(start);

  GameObject* templateObject = path.Get();
  assert(templateObject && "the drawing manager needs its stroke template");
  GameObject& stroke = drawing::CopyStrokeTemplate(*templateObject);
  lineList.emplace_back(&stroke);
  stroke.SetName("Drawing" + std::to_string(cloneNumber));
  ++cloneNumber;
  clone = &stroke;

  Rigidbody2D* body = stroke.GetComponent<Rigidbody2D>();
  pathRigidbody = body;
  if (body) {
    // While it is being drawn the body is kinematic, so forces cannot move it away from the
    // finger; SetGravity picks the final type.
    body->SetType(BodyType::Kinematic);
    body->SetGravityScale(gravityScale);
  }
  // The points are recorded in world units but handed to a line that uses local space. Keeping the
  // stroke at the origin, unrotated, makes the two coincide until the body starts to move.
  stroke.GetTransform().SetPositionAndRotation({0.0f, 0.0f}, 0.0f);
  if (body) body->SetCenterOfMass({0.0f, 0.0f});

  LineRenderer* line = stroke.GetComponent<LineRenderer>();
  pathLineRenderer = line;
  // Has to follow the assignment of pathLineRenderer, which it colours, and come before the lines
  // below that use colorStart and colorEnd.
  LoadArea(area);
  if (line) {
    line->startColor = colorStart;
    line->endColor = colorEnd;
    line->startWidth = widthStart;
    line->endWidth = widthEnd;
    line->SetPositions(std::span<const Vec2>(&start, 1));
    // The chosen pen's look lies over the stroke.
    if (PenControl::Instance) PenControl::Instance->StyleStroke(stroke, *line);
  }

  // With k accepted points the lists hold k + 2 entries and posCount is k. Starting from S,S,
  // accepting A gives S,S,A with posCount 1 and reference S; accepting B gives S,S,A,B with
  // posCount 2 and reference A.
  ClearPoints();
  newVerticies.push_back(start);
  newVerticies_.push_back(start);
  newVerticies.push_back(start);
  newVerticies_.push_back(start);

  // The start cap sits on the start point, so a tap's dot collides where it is drawn.
  CircleCollider2D& cap = stroke.AddComponent<CircleCollider2D>(POINTER_RADIUS);
  // Cap and band stay triggers until FinishStroke, so a half-drawn stroke pushes nothing.
  cap.SetIsTrigger(true);
  cap.SetOffset(start);

  StrokeCollider2D* band = stroke.GetComponent<StrokeCollider2D>();
  pathPolygonCollider = band;
  if (band) {
    band->SetPoints({});
    band->SetIsTrigger(true);
  }
}

void DrawingManager::LoadArea(const DrawArea& area) {
  const GameObject& object = area.GetGameObject();
  assert(object.ChildCount() >= 4 && "a draw area's first four children mark its bounds");
  // The markers' world positions are copied once, so an area that moved during the stroke would
  // not move these limits.
  minX = object.Child(0)->GetTransform().Position().x;
  maxX = object.Child(1)->GetTransform().Position().x;
  maxY = object.Child(2)->GetTransform().Position().y;
  minY = object.Child(3)->GetTransform().Position().y;
  const Color color = drawing::AreaColor(area.colorArea);
  colorStart = color;
  colorEnd = color;
  if (LineRenderer* line = pathLineRenderer.Get()) {
    line->startColor = colorStart;
    line->endColor = colorEnd;
  }
  // The preview may be left over from an earlier stroke and still carry that stroke's colour.
  if (LineRenderer* preview = lineBlur.Get()) preview->SetColor(color.WithAlpha(PREVIEW_ALPHA));
  typeArea = area.typeArea;
  _blockType = area.colorArea;
}

void DrawingManager::ExtendStroke(Vec2 finger) {
  // A finger outside the area draws along its edge: with maxX at 2, a finger at x = 3 gives a
  // point at x = 2.
  const Vec2 p{std::clamp(finger.x, minX, maxX), std::clamp(finger.y, minY, maxY)};
  const Vec2 reference = newVerticies_[static_cast<size_t>(posCount)];
  const float d = Distance(p, reference);
  if (d <= verticesDistance || !isInitLine_) return;
  if (GameObject* pen = PenObject()) pen->GetTransform().SetPosition(reference);
  if (PenControl::Instance) PenControl::Instance->OnRotate(reference);
  ++posCount;
  // Ink can end below zero, because FingerHeld tests it only before a point is added: 0.05 left
  // and a step of 0.12 leaves -0.07. The stroke then stops growing but stays open until release.
  currentInk -= d;
  drawing::ReportInk(currentInk);
  if (LineRenderer* line = pathLineRenderer.Get()) {
    // The line holds the start point once, unlike the lists, so the first accepted point goes to
    // index 1 and the count is 2.
    line->SetPositionCount(posCount + 1);
    line->SetPosition(posCount, p);
  }
  newVerticies_.push_back(p);
  newVerticies.push_back(p);
}

void DrawingManager::ShowPreview(Vec2 from, Vec2 to) {
  LineRenderer* preview = lineBlur.Get();
  // An existing preview is reused as long as it is active, even under an earlier stroke; one
  // hidden along with its stroke would not show, so a new one is made under the open stroke.
  if (!preview || !preview->GetGameObject().ActiveInHierarchy()) {
    GameObject* stroke = clone.Get();
    if (!stroke) return;
    GameObject& object = GetScene().CreateObject("Line", stroke);
    preview = &object.AddComponent<LineRenderer>();
    preview->SetSortingLayerName(drawing::STROKE_SORTING_LAYER);
    preview->sortingOrder = PREVIEW_ORDER;
    preview->loop = true;
    preview->material = lineBlurMaterial;
    preview->SetWidth(widthStart);
    // World space keeps the segment at the finger even when the stroke it hangs under has started
    // to fall.
    preview->useWorldSpace = true;
    preview->SetColor(colorStart.WithAlpha(PREVIEW_ALPHA));
    lineBlur = preview;
  }
  const Vec2 points[] = {from, to};
  preview->SetPositions(points);
}

void DrawingManager::HidePreview() {
  if (LineRenderer* preview = lineBlur.Get()) preview->SetPositionCount(0);
}

void DrawingManager::FinishStroke() {
  HidePen();
  // The release point is not in the list yet, so more than three entries means two accepted points
  // after the doubled start.
  if (newVerticies.size() > 3 && !drawClips.empty() && SoundManager::Instance) {
    const int pick = GetRandom().Range(0, static_cast<int>(drawClips.size()));
    SoundManager::Instance->PlaySFX(drawClips[static_cast<size_t>(pick)], DRAW_VOLUME);
  }
  mouseDown = false;
  BlockDrawing::freeze = false;
  HidePreview();

  GameObject* pointer = mousePointer.Get();
  if (pointer) {
    if (CircleCollider2D* circle = pointer->GetComponent<CircleCollider2D>()) circle->SetIsTrigger(true);
  }
  GameObject* stroke = clone.Get();
  if (!stroke) {
    // The open stroke went with its level: nothing to finish.
    ClearPoints();
    isInitLine_ = false;
    isCheckingDraw = false;
    return;
  }
  // The release point goes into newVerticies only. A tap now has three entries (S,S,R) and one
  // accepted point makes four (S,S,A,R), which is what the next test tells apart.
  newVerticies.push_back(pointer ? pointer->GetTransform().Position() : newVerticies.back());

  StrokeCollider2D* band = pathPolygonCollider.Get();
  if (newVerticies.size() >= 4) {
    BuildOutline();
    // Drops the second copy of the start point, so the band, the listener and the mass calculation
    // see it once.
    newVerticies.erase(newVerticies.begin() + 1);
    if (band) {
      band->SetSharedMaterial(miniFriction);
      band->SetSimplifyTolerance(STRAIGHT_RUN_TOLERANCE);
      band->SetPoints(std::vector<Vec2>(newVerticies.begin(), newVerticies.end() - 1));
    }
    // The stroke still counts as open here, so StrokeCount does not include it yet.
    if (onStrokeFinished) onStrokeFinished(newVerticies);
    GameObject& cap = GetScene().CreateObject("coll", stroke);
    // newVerticies_ never receives the release point, so the end cap sits on the last accepted
    // point, where the band and the line end too.
    cap.GetTransform().SetLocalPosition(newVerticies_.back());
    cap.SetTag(std::string(tags::BLOCK));
    cap.SetLayer(layers::BLOCK);
    cap.AddComponent<CircleCollider2D>(POINTER_RADIUS).SetSharedMaterial(miniFriction);
  } else {
    // A tap: no point was accepted. It leaves a dot.
    currentInk -= TAP_INK;
    drawing::ReportInk(currentInk);
    if (band) GetScene().Destroy(*band);
    // Cleared so that the SetIsTrigger call at the end skips the band just destroyed.
    band = nullptr;
    pathPolygonCollider.Reset();
  }

  Rigidbody2D* body = pathRigidbody.Get();
  if (body) ApplyMassAndCentroid(*body);
  stroke->SetLayer(layers::BLOCK);
  stroke->SetTag(std::string(tags::BLOCK));
  if (CircleCollider2D* startCap = stroke->GetComponent<CircleCollider2D>()) {
    startCap->SetSharedMaterial(miniFriction);
    startCap->SetIsTrigger(false);
  }
  if (LineRenderer* line = pathLineRenderer.Get()) {
    // Leaves out the release point. For a tap this passes the start point twice, which draws the
    // dot.
    line->SetPositions(std::span<const Vec2>(newVerticies.data(), newVerticies.size() - 1));
  }

  posCount = 0;
  isCheckingDraw = false;
  canDraw_ = true;
  // Must be added before SetGravity, which looks the component up to hand it the pull and class.
  stroke->AddComponent<BlockDrawing>();
  SetGravity(typeArea);
  if (band) band->SetIsTrigger(false);
  isInitLine_ = false;
}

// Walks the points once, offsetting each by half the width to both sides, then appends the second
// side reversed so the outline closes as one loop. Needs at least three points, since n - 2 is a
// divisor; FinishStroke calls it with four or more.
void DrawingManager::BuildOutline() {
  newVerticies2.clear();
  const size_t n = newVerticies.size();
  std::vector<Vec2> back;
  float angle = 0.0f;
  for (size_t i = 0; i + 1 < n; ++i) {
    const Vec2 p = newVerticies[i];
    if (i + 2 < n) {
      const Vec2 next = newVerticies[i + 1];
      // For travel along +x the angle is 180 + 90 = 270 degrees, so `side` points down, to the
      // right of the travel. The last point used keeps the previous angle, because its successor
      // is the release point.
      angle = std::atan2(p.y - next.y, p.x - next.x) + QUARTER_TURN;
    }
    const float h = Lerp(widthStart, widthEnd, static_cast<float>(i) / static_cast<float>(n - 2)) * 0.5f;
    const Vec2 side{h * std::cos(angle), h * std::sin(angle)};
    newVerticies2.push_back(p + side);
    back.push_back(p - side);
  }
  newVerticies2.insert(newVerticies2.end(), back.rbegin(), back.rend());
}

// Averages the segment midpoints, weighted by length, on top of the sums that FingerHeld zeroed
// when the stroke opened.
void DrawingManager::ApplyMassAndCentroid(Rigidbody2D& body) {
  float mass = body.Mass();
  // Every pair of consecutive points but the last, which ends in the release point.
  for (size_t i = 0; i + 2 < newVerticies.size(); ++i) {
    const Vec2 a = newVerticies[i];
    const Vec2 b = newVerticies[i + 1];
    const float d = Distance(a, b);
    // Comes to 2 units of mass per unit of length: a segment of 0.125 adds 0.25 to the body's
    // starting mass.
    if (dynamicMass && newVerticies.size() > 2) mass += d * massCenterPrecision / 50.0f;
    // Length in hundredths plus one, so 0.125 weighs 13. The extra one gives a tap's zero-length
    // pair a weight, which puts its centre on the start point.
    const int weight = static_cast<int>(std::floor(d * massCenterPrecision)) + 1;
    centerOfMass += (a + b) * 0.5f * static_cast<float>(weight);
    centerOfMassCount += weight;
  }
  body.SetMass(mass * massScale);
  if (newVerticies.size() >= 3 && widthStart != 0.0f && centerOfMassCount > 0) {
    body.SetCenterOfMass(centerOfMass / static_cast<float>(centerOfMassCount));
  }
}

void DrawingManager::SetGravity(AreaType type) {
  Rigidbody2D* body = pathRigidbody.Get();
  GameObject* stroke = clone.Get();
  if (!body || !stroke) return;
  // Returns before the pull and class are handed over, so a stroke of a Static area keeps
  // BlockType::None.
  if (type == AreaType::Static) {
    body->SetType(BodyType::Static);
    return;
  }
  body->SetType(BodyType::Dynamic);
  if (BlockDrawing* drawn = stroke->GetComponent<BlockDrawing>()) {
    drawn->SetG(StrokePull(type).value_or(Vec2{}));
    drawn->type = _blockType;
  }
}

}  // namespace inkleap
