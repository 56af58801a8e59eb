#include "effects/Flash.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace inkleap {

Flash& Flash::Create(Canvas& canvas) {
  GameObject& object = CreateUiObject(canvas.GetGameObject(), "Flash");
  EnsureRectTransform(object).Stretch();
  GameObject& imageObject = CreateUiObject(object, "FlashImage");
  EnsureRectTransform(imageObject).Stretch();
  Image& image = imageObject.AddComponent<Image>();
  image.SetColor(Color::White().WithAlpha(0.0f));
  imageObject.SetActive(false);
  Flash& flash = object.AddComponent<Flash>();
  flash.flashImage = &image;
  return flash;
}

void Flash::Awake() {
  if (!Instance) Instance = this;
}

void Flash::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Flash::Active() {
  if (!flashImage) return;
  flashImage->GetGameObject().SetActive(true);
  // A flash asked for during another starts over from clear.
  StopRoutine(routine_);
  StopRoutine(fade_);
  routine_ = StartRoutine(FlashRoutine());
}

void Flash::Deactive() {
  if (flashImage) flashImage->GetGameObject().SetActive(false);
}

Routine Flash::FlashRoutine() {
  flashImage->SetAlpha(0.0f);
  co_await NextFrame();
  // Each fade runs beside the wait that follows it, so the image is fully white for the last
  // 0.1 s of the first wait and the whole flash lasts about half a second.
  StartFade(0.0f, 1.0f);
  co_await RealSeconds(IN_SECONDS);
  Collect();
  StartFade(1.0f, 0.0f);
  co_await RealSeconds(OUT_SECONDS);
  Deactive();
  routine_ = 0;
}

void Flash::StartFade(float from, float to) {
  StopRoutine(fade_);
  fade_ = StartRoutine(Fade(from, to));
}

Routine Flash::Fade(float from, float to) {
  for (float t = 0.0f; t < FADE_SECONDS; t += GetTime().UnscaledDeltaTime()) {
    flashImage->SetAlpha(Lerp(from, to, t / FADE_SECONDS));
    co_await NextFrame();
  }
  flashImage->SetAlpha(to);
}

void Flash::Collect() {
  collectionAlpha = flashImage->Alpha();
  ++collections;
  // The last attempt's content and strokes were freed at its clean-up; hand the allocator's free
  // pages back to the system now, while the screen is white, rather than at some frame in play.
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace inkleap
