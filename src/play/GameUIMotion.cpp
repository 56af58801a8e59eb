// The HUD's moving parts: counter pops, the max label's trip and warning, the hint pointers and
// the camera pans of tall levels.

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "play/CameraShake.h"
#include "play/GameUI.h"
#include "play/LevelMap.h"

namespace inkleap {

namespace {

// How a pop grows and how close it must come before snapping.
constexpr Vec2 POP_GROWTH{0.2f, 0.2f};
constexpr float POP_RATE = 0.5f;
// A lerp only nears its target, so a pop ends by this gap: a gap of 0.2 halves to 0.1, 0.05,
// 0.025, 0.0125 and 0.00625, which makes five frames out and about five back.
constexpr float POP_SNAP = 0.01f;
// The pan of SetCamera(Vec2), the wait before a pan, and how close a pan comes before it ends.
constexpr float PAN_SPEED = 0.3f;
constexpr float PAN_DELAY_SECONDS = 0.5f;
// Measured on the 0..1 map height, not in world units: on a map of size 10 it is 0.1 units.
constexpr float PAN_SNAP = 0.01f;
// The daily opening: seconds on the goal, then seconds of the pan up to the start.
constexpr float OPENING_GOAL_SECONDS = 1.4f;
constexpr float OPENING_PAN_SECONDS = 2.2f;
// The max-slice label's trip and hold.
constexpr float LABEL_DELAY_SECONDS = 0.5f;
constexpr float LABEL_HOLD_SECONDS = 1.0f;
constexpr float LABEL_OUT_RATE = 0.3f;
constexpr float LABEL_BACK_RATE = 0.4f;
constexpr float LABEL_SNAP = 0.02f;
// The camera shake of a max warning, and how many warnings make a round.
constexpr float WARNING_SHAKE_POWER = 0.05f;
constexpr float WARNING_SHAKE_SECONDS = 0.08f;
constexpr int WARNINGS_PER_ROUND = 3;

}  // namespace

// The rig is cached in `camera` and looked up again once that handle is empty. The result can be
// null, so callers test it.
GameObject* GameUI::CameraRig() {
  if (!camera) {
    if (CameraShake::Instance) {
      camera = &CameraShake::Instance->GetGameObject();
    } else {
      camera = GetScene().Find("CameraRig");
    }
  }
  return camera.Get();
}

// One flag serves every object, so a pop asked for while another runs is dropped, not queued.
// Overlapping pops of one object would take a half-grown scale as the rest scale and leave it too
// large.
void GameUI::Poppop(GameObject& obj) {
  if (isPopping) return;
  StartRoutine(PopRoutine(&obj));
}

// Grows the object by POP_GROWTH and brings it back to the scale it had at the start. The object
// may be destroyed between frames, so the handle is tested at each step; the loops then end and
// the flag is still cleared.
Routine GameUI::PopRoutine(Handle<GameObject> obj) {
  if (!obj) co_return;
  isPopping = true;
  const Vec2 rest = obj->GetTransform().LocalScale();
  const Vec2 grown = rest + POP_GROWTH;
  for (const Vec2 target : {grown, rest}) {
    while (obj && std::abs(obj->GetTransform().LocalScale().x - target.x) > POP_SNAP) {
      obj->GetTransform().SetLocalScale(Lerp(obj->GetTransform().LocalScale(), target, POP_RATE));
      co_await NextFrame();
    }
    if (obj) obj->GetTransform().SetLocalScale(target);
  }
  isPopping = false;
}

// `rate` is the share of the map's height, so 0.5 on a map of size 6 puts the rig at y 3. With no
// current map the rig goes to 0.
void GameUI::SetCamera(float rate) {
  const LevelMap* map = CurrentLevelMap();
  const float mapSize = map ? map->mapSize : 0.0f;
  if (GameObject* rig = CameraRig()) rig->GetTransform().SetLocalPosition({0, mapSize * rate});
}

void GameUI::SetCamera(Vec2 to) { MoveCamera(to, PAN_SPEED, true); }

void GameUI::MoveCamera(Vec2 toPos, float speed, bool canSkip) {
  if (isMovingCamera) return;
  pan_ = StartRoutine(MoveCameraRoutine(toPos, speed, canSkip));
}

// Eases currentMapHeight towards the target, closing `speed` of the remaining gap each frame, so
// `speed` is a rate per frame and not units per second.
Routine GameUI::MoveCameraRoutine(Vec2 toPos, float speed, bool canSkip) {
  // Raised before the delay, so a pan asked for during that half second is turned away too.
  isMovingCamera = true;
  co_await Seconds(PAN_DELAY_SECONDS);
  const LevelMap* map = CurrentLevelMap();
  const float mapSize = map ? map->mapSize : 0.0f;
  // Turns a world height into a share of the map, capped at the top: y 3 on a map of size 4 gives
  // 0.75, y 6 gives 1. The size test avoids dividing by zero.
  const float target = mapSize > 0.0f ? std::min(toPos.y / mapSize, 1.0f) : 0.0f;
  const InputState* input = GetScene().Services().Find<InputState>();
  while (std::abs(currentMapHeight - target) > PAN_SNAP) {
    currentMapHeight = Lerp(currentMapHeight, target, speed);
    SetCamera(currentMapHeight);
    if (canSkip && input && input->PointerDown()) break;
    co_await NextFrame();
  }
  isMovingCamera = false;
  currentMapHeight = target;
  canPress = true;
  pan_ = 0;
}

// Holds the view for the goal, then eases from height 0 to 1, with presses closed until the end.
// The hold does not move the camera, so the rig should already be at height 0 or it jumps when the
// pan starts.
Routine GameUI::OpeningPan() {
  isMovingCamera = true;
  isOpeningPan = true;
  canPress = false;
  const InputState* input = GetScene().Services().Find<InputState>();
  auto touched = [input] { return input && input->PointerDown(); };
  bool skipped = false;
  for (float shown = 0.0f; shown < OPENING_GOAL_SECONDS && !skipped; shown += GetTime().UnscaledDeltaTime()) {
    co_await NextFrame();
    // Tested after the frame wait, so a press in the frame the routine starts does not skip it. A
    // touch here also skips the whole second loop.
    skipped = touched();
  }
  for (float t = 0.0f; t < 1.0f && !skipped; t += GetTime().UnscaledDeltaTime() / OPENING_PAN_SECONDS) {
    currentMapHeight = Ease(Easing::QuadInOut, t);
    SetCamera(currentMapHeight);
    co_await NextFrame();
    skipped = touched();
  }
  // Both a finished and a skipped pan land here, as the loop stops without showing the exact end.
  currentMapHeight = 1.0f;
  SetCamera(currentMapHeight);
  isMovingCamera = false;
  isOpeningPan = false;
  canPress = true;
  pan_ = 0;
}

// The count runs 1, 2, then back to 0 on the third warning. The shake plays even when the pop is
// dropped because another is running.
void GameUI::MaxWarning() {
  ++countWarning;
  if (Text* t = sliceModeText.Get()) Poppop(t->GetGameObject());
  if (CameraShake::Instance) CameraShake::Instance->Shake(WARNING_SHAKE_POWER, WARNING_SHAKE_SECONDS);
  if (countWarning >= WARNINGS_PER_ROUND) countWarning = 0;
}

void GameUI::ShowMaxSlice() {
  if (didShowMaxSlice) return;
  didShowMaxSlice = true;
  StartRoutine(MaxSliceRoutine());
}

// Moves the label out to toPos and toScale, holds it, then returns it to defPos and defScale.
// Position and scale share one rate, so the x scale alone decides when a leg ends; if the two
// scales were within LABEL_SNAP of each other, the label would not travel.
Routine GameUI::MaxSliceRoutine() {
  CaptureLabel();
  const Handle<GameObject> label = sliceTextTransform;
  co_await Seconds(LABEL_DELAY_SECONDS);
  while (label && std::abs(label->GetTransform().LocalScale().x - toScale.x) > LABEL_SNAP) {
    Transform& t = label->GetTransform();
    t.SetLocal(Lerp(t.LocalPosition(), toPos, LABEL_OUT_RATE), t.LocalRotation(), Lerp(t.LocalScale(), toScale, LABEL_OUT_RATE));
    co_await NextFrame();
  }
  co_await Seconds(LABEL_HOLD_SECONDS);
  while (label && std::abs(label->GetTransform().LocalScale().x - defScale.x) > LABEL_SNAP) {
    Transform& t = label->GetTransform();
    t.SetLocal(Lerp(t.LocalPosition(), defPos, LABEL_BACK_RATE), t.LocalRotation(), Lerp(t.LocalScale(), defScale, LABEL_BACK_RATE));
    co_await NextFrame();
  }
  // The loop stops up to LABEL_SNAP short, so the exact resting place is set here.
  if (label) label->GetTransform().SetLocal(defPos, label->GetTransform().LocalRotation(), defScale);
}

// Only moves the two markers; whether they are shown is left as it is.
void GameUI::UpdatePointer(Vec2 s, Vec2 e) {
  if (GameObject* p = startPosPointer.Get()) p->GetTransform().SetLocalPosition(s);
  if (GameObject* p = endPosPointer.Get()) p->GetTransform().SetLocalPosition(e);
}

}  // namespace inkleap
