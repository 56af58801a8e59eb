/*
 * Maps the gallery column to world space and fits the main camera to the part being scrolled.
 * Follow has to run first, because Sync returns early until the camera, content and canvas can all
 * be found. LateUpdate repeats the fit, so scrolling and resizing are picked up.
 */
#include "app/gallery/GalleryCamera.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace inkleap {

Vec2 GalleryCamera::ToWorld(Vec2 units) {
  return {(units.x - COLUMN_WIDTH * 0.5f) / UNITS_PER_WORLD, -units.y / UNITS_PER_WORLD};
}

void GalleryCamera::Follow(RectTransform& content, Canvas& canvas) {
  content_ = &content;
  canvas_ = &canvas;
}

void GalleryCamera::Sync() {
  Camera* camera = Camera::Main(GetScene());
  const RectTransform* content = content_.Get();
  const Canvas* canvas = canvas_.Get();
  if (!camera || !content || !canvas) return;
  if (const InputState* input = GetScene().Services().Find<InputState>()) camera->SetScreenSize(input->ScreenSize());
  // The canvas keeps the column's width on screen, so the camera shows as many world units across.
  const float halfWidth = ToWorld(COLUMN_WIDTH) * 0.5f;
  // Half the column is 2.7 world units, so an aspect of 0.5625 gives 2.7 / 0.5625 = 4.8.
  camera->SetOrthographicSize(halfWidth / camera->Aspect());
  const float scrolled = content->AnchoredPosition().y;
  const float middle = scrolled + canvas->Size().y * 0.5f;
  camera->GetTransform().SetPosition(ToWorld(Vec2{COLUMN_WIDTH * 0.5f, middle}));
}

}  // namespace inkleap
