/*
 * Turns pointer input into ink strokes and hands finished ones to physics. On each update DemoPen
 * drops fallen strokes, then may begin, extend or finish the single open stroke; AddStroke runs
 * the same begin and extend steps within one call. Both routes end in MakeSolid, so the collider
 * is built once the points are final and strokes_ holds finished strokes, not the open one.
 * Objects are kept through handles and tested for null, as the scene may destroy them elsewhere.
 */
#include "app/sample/DemoPen.h"

#include <algorithm>

#include "app/sample/InkStroke.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/StrokeCollider2D.h"
#include "platform/ui/UiEventSystem.h"

namespace inkleap {

void DemoPen::SetInk(Color ink, std::string glyph) {
  ink_ = ink;
  glyph_ = std::move(glyph);
}

bool DemoPen::IsDrawing() const { return open_.Get() != nullptr; }

void DemoPen::Update() {
  const InputState* input = GetScene().Services().Find<InputState>();
  const Camera* camera = Camera::Main(GetScene());
  if (!input || !camera) return;
  DropFallen();
  const Vec2 world = camera->ScreenToWorld(input->PointerPosition());

  if (input->PointerDown() && !open_ && area_.Contains(world) &&
      !IsPointerOverUi(GetScene(), input->PointerPosition())) {
    BeginStroke(world);
  }
  InkStroke* stroke = open_.Get();
  if (!stroke) return;
  // The release frame still extends, so the last pointer position counts. Finishing on "not held"
  // also covers a press and release that arrive in the same frame.
  if (input->PointerHeld() || input->PointerUp()) Extend(*stroke, ClampToArea(world));
  if (!input->PointerHeld()) FinishStroke();
}

InkStroke& DemoPen::BeginStroke(Vec2 world) {
  GameObject& object = GetScene().CreateObject("Stroke " + std::to_string(++strokeNumber_));
  InkStroke& stroke = object.AddComponent<InkStroke>();
  stroke.SetLook(ink_, glyph_);
  stroke.AddPoint(world);
  open_ = &stroke;
  return stroke;
}

// The stroke must already have a point, which BeginStroke sees to. Distance below the spacing is
// left for the next call: from x = 0 to a pointer at 0.25, points land at 0.1 and 0.2, and the
// remaining 0.05 is measured again from 0.2.
void DemoPen::Extend(InkStroke& stroke, Vec2 world) {
  Vec2 last = stroke.Points().back();
  float gap = Distance(last, world);
  if (gap < POINT_SPACING) return;
  const Vec2 step = (world - last) * (POINT_SPACING / gap);
  for (; gap >= POINT_SPACING; gap -= POINT_SPACING) {
    last += step;
    stroke.AddPoint(last);
  }
}

void DemoPen::FinishStroke() {
  InkStroke* stroke = open_.Get();
  open_.Reset();
  if (!stroke) return;
  if (stroke->Points().size() < 2) {  // a tap, not a stroke
    GetScene().Destroy(stroke->GetGameObject());
    return;
  }
  MakeSolid(*stroke);
}

void DemoPen::AddStroke(std::span<const Vec2> worldPoints) {
  if (worldPoints.size() < 2) return;
  InkStroke& stroke = BeginStroke(worldPoints.front());
  for (size_t i = 1; i < worldPoints.size(); ++i) Extend(stroke, worldPoints[i]);
  open_.Reset();
  MakeSolid(stroke);
}

void DemoPen::MakeSolid(InkStroke& stroke) {
  GameObject& object = stroke.GetGameObject();
  object.AddComponent<Rigidbody2D>(BodyType::Dynamic);
  object.AddComponent<StrokeCollider2D>(stroke.Points(), InkStroke::WIDTH);
  strokes_.push_back(&object);
  // The new stroke is counted first, so the 31st pushes out the first and 30 remain. A handle that
  // has gone null is popped without a destroy.
  while (static_cast<int>(strokes_.size()) > MAX_STROKES) {
    if (GameObject* oldest = strokes_.front().Get()) GetScene().Destroy(*oldest);
    strokes_.pop_front();
  }
  AudioMixer* mixer = GetScene().Services().Find<AudioMixer>();
  const ClipLibrary* clips = GetScene().Services().Find<ClipLibrary>();
  if (mixer && clips) mixer->PlayEffect(clips->Get("pop"), POP_VOLUME);
  Notify();
}

void DemoPen::Clear() {
  // The open stroke is not in strokes_ yet, so it needs its own destroy.
  if (InkStroke* stroke = open_.Get()) GetScene().Destroy(stroke->GetGameObject());
  open_.Reset();
  for (const Handle<GameObject>& handle : strokes_) {
    if (GameObject* object = handle.Get()) GetScene().Destroy(*object);
  }
  strokes_.clear();
  Notify();
}

void DemoPen::DropFallen() {
  const size_t before = strokes_.size();
  std::erase_if(strokes_, [&](const Handle<GameObject>& handle) {
    GameObject* object = handle.Get();
    if (!object) return true;
    // The object starts at the world origin with its points in world units, so its y is the
    // distance moved, not the height of the ink: ink drawn at y = 2 goes at about y = -18 if the
    // body has not turned.
    if (object->GetTransform().Position().y > -FALL_LIMIT) return false;
    GetScene().Destroy(*object);
    return true;
  });
  if (strokes_.size() != before) Notify();
}

Vec2 DemoPen::ClampToArea(Vec2 world) const {
  return {std::clamp(world.x, area_.x, area_.x + area_.width), std::clamp(world.y, area_.y, area_.y + area_.height)};
}

void DemoPen::Notify() {
  // The list is walked in place, so a handler must not add another handler from inside its call.
  for (const auto& handler : onChanged_) handler(StrokeCount());
}

}  // namespace inkleap
