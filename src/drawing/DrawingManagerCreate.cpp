// Builds the drawing manager's objects: the manager, the finger's pointer, the stroke template
// and the pen.

#include <memory>

#include "drawing/DrawingManager.h"
#include "drawing/StrokeTemplate_internal.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"

namespace inkleap {

namespace {

// Friction of finished strokes: low, so a stroke slides and rolls off what it lands on.
constexpr float MINI_FRICTION = 0.1f;
// The pen: its size (world units) and where its nib sits in the icon (fractions of the box).
constexpr float PEN_SIZE = 0.8f;
constexpr Vec2 PEN_NIB{0.23f, 0.23f};
// The pointer's circle is scaled to the stroke width, so its radius becomes half of it.
constexpr float POINTER_CIRCLE_RADIUS = 0.5f;

GameObject& BuildPointer(Scene& scene) {
  GameObject& pointer = scene.CreateObject("MousePointer");
  pointer.SetLayer(layers::ON_DRAW);
  pointer.GetTransform().SetLocalScale({DrawingManager::widthEnd, DrawingManager::widthEnd});
  pointer.AddComponent<CircleCollider2D>(POINTER_CIRCLE_RADIUS).SetIsTrigger(true);
  return pointer;
}

GameObject& BuildPen(Scene& scene) {
  GameObject& pen = scene.CreateObject("Pen");
  SpriteRenderer& sprite = pen.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite::MakeIcon("pen", PEN_SIZE);
  // The nib touches the paper where the finger is.
  sprite.sprite.pivot = PEN_NIB;
  sprite.SetSortingLayerName("Effects");
  pen.SetActive(false);
  return pen;
}

}  // namespace

DrawingManager& DrawingManager::Create(Scene& scene) {
  GameObject& object = scene.CreateObject("DrawingManager");
  GameObject& pointer = BuildPointer(scene);
  auto friction = std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{.friction = MINI_FRICTION});
  GameObject& templateObject = drawing::BuildStrokeTemplate(scene, &object, friction);
  GameObject& pen = BuildPen(scene);

  DrawingManager& manager = object.AddComponent<DrawingManager>();
  manager.path = &templateObject;
  manager.material = std::make_shared<const PhysicsMaterial2D>();
  manager.miniFriction = friction;
  manager.penObject = &pen;
  manager.mousePointer = &pointer;
  if (const ClipLibrary* clips = scene.Services().Find<ClipLibrary>()) {
    for (std::string_view name : ClipLibrary::DRAW_CLIPS) {
      if (ClipPtr clip = clips->Get(name)) manager.drawClips.push_back(std::move(clip));
    }
  }
  return manager;
}

}  // namespace inkleap
