#pragma once
// A scene with a canvas and an event system, stepped one headless frame at a time with a scripted
// pointer, plus builders for the usual elements.

#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

namespace inkleap::testing {

class UiScene {
 public:
  UiScene() : canvas(CreateCanvas(scene, "Canvas")), events(scene.CreateObject("EventSystem").AddComponent<UiEventSystem>()) {}

  // One frame with the pointer in the given state.
  void Frame(const UiPointer& pointer) {
    events.SetPointer(pointer);
    scene.Tick(Time::HEADLESS_FRAME_SECONDS);
  }
  // One frame with the pointer up and still.
  void Idle(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene.Tick(Time::HEADLESS_FRAME_SECONDS);
  }
  void Down(Vec2 at) { Frame({true, true, false, at}); }
  void Hold(Vec2 at) { Frame({false, true, false, at}); }
  void Up(Vec2 at) { Frame({false, false, true, at}); }
  void Tap(Vec2 at) {
    Down(at);
    Up(at);
  }

  // A box with an image, centred-anchored at `position` (units from the parent's centre).
  Image& Box(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color = Color::White()) {
    GameObject& object = CreateUiObject(parent, std::move(name));
    RectTransform& rt = *object.GetComponent<RectTransform>();
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    return image;
  }
  // A button with an image and a label child, counting its clicks into `clicks`.
  Button& MakeButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, int* clicks = nullptr,
                     std::string label = {}) {
    Image& image = Box(parent, std::move(name), position, size);
    Button& button = image.GetGameObject().AddComponent<Button>();
    if (clicks) button.AddOnClick([clicks] { ++*clicks; });
    if (!label.empty()) {
      GameObject& labelObject = CreateUiObject(image.GetGameObject(), "Label");
      labelObject.GetComponent<RectTransform>()->Stretch();
      Text& text = labelObject.AddComponent<Text>();
      text.SetText(std::move(label));
      text.SetRaycastTarget(false);
    }
    return button;
  }
  // The screen point of a canvas point (units from the canvas' bottom-left corner).
  Vec2 Screen(Vec2 canvasUnits) const { return canvas.CanvasToScreen(canvasUnits); }
  // The screen point of an offset from the canvas' centre.
  Vec2 FromCentre(Vec2 units) const { return Screen(canvas.Size() * 0.5f + units); }

  Scene scene;
  Canvas& canvas;
  UiEventSystem& events;
};

}  // namespace inkleap::testing
