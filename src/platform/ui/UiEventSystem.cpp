/*
 * Turns one pointer sample per frame into pressed looks, taps and scroll drags. A press remembers
 * the control under it and the scroll views around it; later samples either hand the gesture to a
 * scroll view, which drops the press, or update the control's pressed look. The release then ends
 * the drag or fires the tap. Controls and scroll views are kept in handles and checked for null at
 * each use, since a gesture spans many frames.
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiWalk_internal.h"

namespace inkleap {

namespace {

// The topmost raycast target of one canvas under the point.
Graphic* RaycastCanvas(Canvas& canvas, Vec2 pixels) {
  Graphic* top = nullptr;
  WalkCanvas(canvas, [&](const UiNode& node) {
    if (!node.blocksRaycasts) return false;
    // An empty clip hides the whole subtree, so nothing in it can be hit.
    if (node.clip && (node.clip->width <= 0.0f || node.clip->height <= 0.0f)) return false;
    for (const auto& component : node.object->Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      // Nodes come in draw order, so a later hit replaces an earlier one and the last drawn wins.
      if (graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && NodeContains(node, pixels)) top = graphic;
    }
    return true;
  });
  return top;
}

// The nearest running component of type T at or above `object`, up to its root canvas.
template <class T>
T* NearestAbove(GameObject* object) {
  for (GameObject* o = object; o; o = o->Parent()) {
    for (const auto& component : o->Components()) {
      if (auto* t = dynamic_cast<T*>(component.get()); t && t->IsActiveAndEnabled()) return t;
    }
    // Tested after the object's own components, so one sitting on the root canvas still counts;
    // nested canvases do not stop the climb.
    if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsRoot()) break;
  }
  return nullptr;
}

}  // namespace

Graphic* RaycastUi(const Scene& scene, Vec2 pixels) {
  const std::vector<Canvas*> canvases = RootCanvases(scene);
  // The list is in ascending sorting order, so going backwards meets the topmost canvas first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (Graphic* hit = RaycastCanvas(**it, pixels)) return hit;
  }
  return nullptr;
}

bool IsPointerOverUi(const Scene& scene, Vec2 pixels) { return RaycastUi(scene, pixels) != nullptr; }

Selectable* ControlAt(const Scene& scene, Vec2 pixels) {
  Graphic* hit = RaycastUi(scene, pixels);
  // Only the topmost graphic is considered: if no control sits above it the result is null, even
  // with a button underneath.
  return hit ? NearestAbove<Selectable>(&hit->GetGameObject()) : nullptr;
}

// The qualifier is needed because the plain name would find this member instead of the free
// function.
bool UiEventSystem::IsPointerOverUi(Vec2 pixels) const { return inkleap::IsPointerOverUi(GetScene(), pixels); }

Selectable* UiEventSystem::PressedControl() const { return pressed_.Get(); }

ScrollRect* UiEventSystem::DraggedScrollRect() const { return dragging_.Get(); }

void UiEventSystem::Update() {
  if (hasQueued_) {
    // Cleared before processing, so a tap handler can queue a pointer for the next update.
    hasQueued_ = false;
    Process(queued_);
    return;
  }
  if (const InputState* input = GetScene().Services().Find<InputState>()) {
    Process({input->PointerDown(), input->PointerHeld(), input->PointerUp(), input->PointerPosition()});
  }
}

void UiEventSystem::OnDisable() {
  // Disabling in mid-gesture ends the drag or the press without firing a tap.
  if (ScrollRect* scroll = dragging_.Get()) scroll->EndDrag();
  CancelPress();
  tracking_ = false;
}

void UiEventSystem::Process(const UiPointer& pointer) {
  const Vec2 at = pointer.screenPosition;
  // Down, move and up are handled in this order, so a tap that begins and ends within one frame
  // still fires.
  if (pointer.down) BeginPress(at);
  if (!tracking_) return;
  Move(at);
  if (pointer.up) Release(at);
}

void UiEventSystem::BeginPress(Vec2 pixels) {
  CancelPress();
  dragging_ = nullptr;
  dragCandidates_.clear();
  // A press that misses the UI is tracked too, so IsPressOnUi() stays false until the release even
  // if the pointer slides onto a button.
  tracking_ = true;
  pressPosition_ = pixels;
  Graphic* hit = RaycastUi(GetScene(), pixels);
  pressOnUi_ = hit != nullptr;
  if (!hit) return;
  GameObject* object = &hit->GetGameObject();
  const Canvas* canvas = Canvas::RootOf(*object);
  // Converts units to pixels: at a scale factor of 2 the threshold is 20 pixels.
  dragThresholdPixels_ = DRAG_THRESHOLD_UNITS * (canvas ? canvas->ScaleFactor() : 1.0f);
  // If the nearest control is not interactable, no outer control is tried in its place.
  if (Selectable* control = NearestAbove<Selectable>(object); control && control->IsInteractableInHierarchy()) {
    pressed_ = control;
    control->SetPressed(true);
  }
  // Collects the enclosing scroll views from the inside out. Jumping to the found view's object
  // lets the loop step continue from its parent, so no view is added twice.
  for (GameObject* o = object; o; o = o->Parent()) {
    if (ScrollRect* scroll = NearestAbove<ScrollRect>(o)) {
      dragCandidates_.push_back(scroll);
      o = &scroll->GetGameObject();
    } else {
      break;
    }
  }
}

void UiEventSystem::Move(Vec2 pixels) {
  if (ScrollRect* scroll = dragging_.Get()) {
    scroll->Drag(pixels);
    return;
  }
  const Vec2 moved = pixels - pressPosition_;
  // With a threshold of 10 pixels, a move of (12, 5) has length 13 and starts a sideways drag.
  if (!dragCandidates_.empty() && moved.Length() > dragThresholdPixels_) {
    // Nested scroll views: the nearest one that scrolls along the drag's main direction takes it.
    const bool sideways = std::fabs(moved.x) > std::fabs(moved.y);
    ScrollRect* chosen = nullptr;
    for (const Handle<ScrollRect>& candidate : dragCandidates_) {
      ScrollRect* scroll = candidate.Get();
      if (!scroll || !scroll->IsActiveAndEnabled()) continue;
      // The innermost running view is the fallback when none scrolls in that direction.
      if (!chosen) chosen = scroll;
      if (sideways ? scroll->Horizontal() : scroll->Vertical()) {
        chosen = scroll;
        break;
      }
    }
    if (chosen) {
      // Must come before the drag starts, so the control loses its pressed look and the release
      // cannot tap it.
      CancelPress();
      dragging_ = chosen;
      // Starting at the press position passes on the distance covered before the threshold was
      // crossed.
      chosen->BeginDrag(pressPosition_);
      chosen->Drag(pixels);
      return;
    }
  }
  // Sliding off the control lifts its pressed look but keeps the press, so sliding back restores
  // it.
  if (Selectable* control = pressed_.Get()) control->SetPressed(ControlAt(GetScene(), pixels) == control);
}

void UiEventSystem::Release(Vec2 pixels) {
  tracking_ = false;
  if (ScrollRect* scroll = dragging_.Get()) {
    scroll->EndDrag();
    dragging_ = nullptr;
    return;
  }
  Selectable* control = pressed_.Get();
  // The press is cleared before OnTap(), so handlers find no press in progress.
  CancelPress();
  if (control && control->IsInteractableInHierarchy() && ControlAt(GetScene(), pixels) == control) control->OnTap();
}

void UiEventSystem::CancelPress() {
  if (Selectable* control = pressed_.Get()) control->SetPressed(false);
  pressed_ = nullptr;
}

}  // namespace inkleap
