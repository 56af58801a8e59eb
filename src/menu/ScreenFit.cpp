#include "menu/ScreenFit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace inkleap {

namespace {

// 9:16, 10:16, 1:2, 9:21, 6:13 and 3:4; the order matters where two rows are near each other.
constexpr std::array<ScreenFitRow, 6> ROWS{{
    {0.5625f, {345.0f, 5.0f}},
    {0.625f, {380.0f, 5.0f}},
    {0.5f, {315.0f, 6.1f}},
    {0.42857143f, {257.0f, 7.0f}},
    {0.46153846f, {277.1f, 6.5f}},
    {0.75f, {450.0f, 5.0f}},
}};

}  // namespace

std::span<const ScreenFitRow> ScreenFitRows() { return ROWS; }

ScreenFitValues FitScreen(float aspect) {
  for (const ScreenFitRow& row : ROWS) {
    if (std::fabs(aspect - row.ratio) <= SCREEN_FIT_TOLERANCE) return row.values;
  }
  if (aspect <= 0.0f) return SCREEN_FIT_FALLBACK;
  return {SCREEN_FIT_FALLBACK.menuWidth, std::max(FIELD_FIT_HALF_HEIGHT, FIELD_FIT_HALF_WIDTH / aspect)};
}

ScreenFitValues FitScreen(Vec2 pixels) {
  // A zero height gives aspect 0, which matches no row and so yields the fallback.
  return FitScreen(pixels.y > 0.0f ? pixels.x / pixels.y : 0.0f);
}

void ScreenFit::SetMenuRect(RectTransform* menu) { menu_ = menu; }

void ScreenFit::Apply(Vec2 pixels) {
  applied_ = FitScreen(pixels);
  if (Camera* camera = Camera::Main(GetScene())) {
    camera->SetOrthographicSize(applied_.cameraSize);
    // The engine also sets this before it draws; setting it now keeps pointer-to-world
    // conversions right for the rest of this frame.
    camera->SetScreenSize(pixels);
  }
  if (RectTransform* menu = menu_.Get()) {
    topHeight_ = menu->Size().y;
    menu->SetSize({applied_.menuWidth, topHeight_});
  }
  FitCanvases(pixels);
}

void ScreenFit::FitCanvases(Vec2 pixels) {
  // Every frame, from the canvases found when the scene last changed: an idle frame neither
  // walks the hierarchy nor allocates.
  for (Canvas* canvas : canvases_.In(GetScene())) {
    if (!canvas->IsRoot()) continue;
    const Vec2 reference = canvas->ReferenceResolution();
    canvas->SetMatchWidthOrHeight(pixels.x * reference.y > pixels.y * reference.x ? 1.0f : 0.0f);
  }
}

void ScreenFit::Start() { Apply(CurrentScreen()); }

void ScreenFit::Update() {
  const InputState* input = GetScene().Services().Find<InputState>();
  if (input && input->Resized()) {
    Apply(input->ScreenSize());
  } else {
    // Canvases built later (a panel's own, the menu's) fit as soon as they exist.
    FitCanvases(CurrentScreen());
  }
}

Vec2 ScreenFit::CurrentScreen() const {
  if (const InputState* input = GetScene().Services().Find<InputState>()) return input->ScreenSize();
  if (const Camera* camera = Camera::Main(GetScene())) return camera->ScreenSize();
  return {InputState::VIRTUAL_WIDTH, InputState::VIRTUAL_HEIGHT};
}

}  // namespace inkleap
