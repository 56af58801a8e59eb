/*
 * Builds a one-shot push button and passes its press on to other objects. Create assembles a solid
 * base, a cap with its glyph, a number badge and the press animation, but leaves the cap's colour
 * and the listeners to Start. The caller must therefore fill the target list before Start runs.
 * The first collision with a block or star box then plays the animation, calls the listeners and
 * latches the button for good.
 */
#include "objects/mechanisms/DoorButton.h"

#include <cmath>
#include <string>

#include "objects/ObjectLook_internal.h"
#include "objects/ObjectServices_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/ui/Animator.h"
#include "play/GameLayers.h"
#include "play/LevelMap.h"
#include "play/format/MechanismObjects.h"
#include "theme/ClassLook.h"

namespace inkleap {

namespace {

// The base is solid; the cap sits on it and sinks into it when pressed.
constexpr Vec2 BASE_SIZE{0.8f, 0.12f};
constexpr Vec2 CAP_SIZE{0.5f, 0.16f};
constexpr Color BASE_COLOR = Color::FromRgb(0x3B4150);
constexpr float PRESS_SECONDS = 0.15f;
constexpr float PRESSED_SCALE = 0.35f;
constexpr float BADGE_HEIGHT = 0.22f;

}  // namespace

Color MechanismClassColor(const GameObject& object, BlockType type) {
  if (type != BlockType::None) return ClassColorOf(type, NO_THEME_COLOR);
  // The map is looked up through the parents, so the object must already hang under its level;
  // with no map found the result is NO_THEME_COLOR.
  const LevelMap* levelMap = object.GetComponentInParent<LevelMap>();
  return levelMap ? ThemeMaterialColorOf(levelMap->themeId) : NO_THEME_COLOR;
}

void AddNumberBadge(GameObject& parent, const std::string& text, Vec2 at, float height, int order) {
  GameObject& badge = parent.GetScene().CreateObject("Number", &parent);
  badge.GetTransform().SetLocalPosition(at);
  SpriteRenderer& disc = badge.AddComponent<SpriteRenderer>();
  disc.sprite = Sprite::MakeCircle(height * 1.25f);
  disc.color = Color::White();
  disc.SetSortingLayerName(LEVEL_LAYER);
  disc.sortingOrder = order;
  GameObject& label = parent.GetScene().CreateObject("Label", &badge);
  TextMesh& mesh = label.AddComponent<TextMesh>();
  mesh.text = text;
  mesh.fontSize = height;
  mesh.bold = true;
  mesh.color = Color::FromRgb(0x1F2430);
  mesh.SetSortingLayerName(LEVEL_LAYER);
  mesh.sortingOrder = order + 1;
}

DoorButton& DoorButton::Create(GameObject& parent, const DoorButtonDef& def, int number) {
  GameObject& object = CreatePiece(parent, std::string(DoorButtonDef::KIND), def.position, def.rotation);
  object.SetTag(std::string(tags::GROUND));
  object.SetLayer(layers::GROUND);
  // One box covers base and cap: 0.28 high and raised by 0.08, it spans y -0.06 to 0.22. It sits
  // on the root, so the sinking cap does not change it.
  object.AddComponent<BoxCollider2D>(Vec2{BASE_SIZE.x, BASE_SIZE.y + CAP_SIZE.y}).SetOffset({0.0f, CAP_SIZE.y * 0.5f});
  AddRimmedBox(object, BASE_SIZE, BASE_COLOR, LEVEL_LAYER, GROUND_ORDER + 1);

  GameObject& cap = object.GetScene().CreateObject("Cap", &object);
  const float capY = (BASE_SIZE.y + CAP_SIZE.y) * 0.5f;
  cap.GetTransform().SetLocalPosition({0.0f, capY});
  SpriteRenderer& capPicture = cap.AddComponent<SpriteRenderer>();
  capPicture.sprite = Sprite::MakeRoundedRect(CAP_SIZE, CAP_SIZE.y * 0.4f);
  capPicture.SetSortingLayerName(LEVEL_LAYER);
  capPicture.sortingOrder = GROUND_ORDER + 2;
  AddClassGlyph(cap, def.type, NO_THEME_COLOR, CAP_SIZE.y * 0.8f, {-CAP_SIZE.x * 0.3f, 0.0f}, GROUND_ORDER + 3);
  // The badge hangs on the root rather than the cap, so it is neither squashed by the press nor
  // recoloured with the glyphs in Start.
  AddNumberBadge(object, std::to_string(number), {0.0f, capY + CAP_SIZE.y + BADGE_HEIGHT * 0.5f}, BADGE_HEIGHT,
                 GROUND_ORDER + 3);

  Animator& animator = cap.AddComponent<Animator>();
  animator.SetTimeMode(TimeMode::Scaled);
  Transform& capTransform = cap.GetTransform();
  animator.AddTrigger("Active", TweenClip::Custom(PRESS_SECONDS, [&capTransform, capY](float t) {
    const float scaleY = Lerp(1.0f, PRESSED_SCALE, t);
    // Lowering the centre by half the lost height keeps the cap's bottom on the base: at t = 1 the
    // centre drops from 0.14 to 0.088 and the height is 0.056, so the bottom stays at 0.06.
    capTransform.SetLocal({0.0f, capY - (1.0f - scaleY) * CAP_SIZE.y * 0.5f}, 0.0f, {1.0f, scaleY});
  }));

  DoorButton& button = object.AddComponent<DoorButton>();
  button.type = def.type;
  button.sr = &capPicture;
  button.ani = &animator;
  object.SetActive(true);
  return button;
}

void DoorButton::Start() {
  listenner.clear();
  for (GameObject* target : obj) {
    IOnButtonActivated* found = nullptr;
    if (target) {
      for (const auto& component : target->Components()) {
        // The first component that implements the interface wins; later ones on the same object
        // are not told.
        if ((found = dynamic_cast<IOnButtonActivated*>(component.get()))) break;
      }
    }
    // Null is stored too, to keep the indices in step with the targets.
    listenner.push_back(found);
  }
  const Color color = MechanismClassColor(GetGameObject(), type);
  if (sr) sr->color = color;
  if (sr) {
    for (SpriteRenderer* glyph : sr->GetGameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
      // The search also returns the cap's own renderer, which must keep the plain class colour.
      if (glyph != sr) glyph->color = GlyphTint(color);
    }
  }
}

void DoorButton::OnCollisionEnter2D(const Collision2D& collision) {
  if (active || !collision.collider) return;
  const GameObject& other = collision.collider->GetGameObject();
  if (!other.CompareTag(tags::BLOCK) && !other.CompareTag(tags::STAR_BOX)) return;
  if (ani) ani->SetTrigger("Active");
  for (IOnButtonActivated* listener : listenner) {
    if (listener) listener->Active();
  }
  active = true;
  PlaySfx(SFX::button2, VOLUME);
}

}  // namespace inkleap
