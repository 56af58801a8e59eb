/*
 * Builds a door from its level definition and switches it between solid and passable. Create
 * assembles the collider, frame, panel, glyph and fade clips; Start then tints the pictures and
 * applies the starting state. A press arrives through Active, which picks Open or Close; both
 * write `open`, hand it to the animator for the look and call ApplyState for the collider. Look
 * and collider both follow `open`, so a change to the flag has to reach both.
 */
#include "objects/mechanisms/LockDoor.h"

#include <algorithm>
#include <string>

#include "objects/ObjectLook_internal.h"
#include "objects/ObjectServices_internal.h"
#include "objects/mechanisms/DoorButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Animator.h"
#include "play/GameLayers.h"
#include "play/format/MechanismObjects.h"
#include "theme/ClassLook.h"

namespace inkleap {

namespace {

// The panel inside its frame; an open door keeps a faint panel so the player sees where it was.
constexpr float FRAME_WIDTH = 0.05f;
constexpr float OPEN_ALPHA = 0.18f;
constexpr float SWING_SECONDS = 0.25f;
constexpr float BADGE_HEIGHT = 0.2f;

// The panel's and frame's alpha as the door opens (t from 0 to 1) or closes.
void Fade(LockDoor& door, float from, float to, float t) {
  // Only the alpha is written, so the tint Start gave each picture survives the fade. Halfway
  // through opening, Lerp(1, 0.18, 0.5) gives 0.59.
  for (SpriteRenderer* picture : {door.sr, door.sr2}) {
    if (picture) picture->color = picture->color.WithAlpha(Lerp(from, to, t));
  }
}

}  // namespace

LockDoor& LockDoor::Create(GameObject& parent, const LockDoorDef& def, const std::string& numbers) {
  GameObject& object = CreatePiece(parent, std::string(LockDoorDef::KIND), def.position, def.rotation);
  object.SetTag(std::string(tags::GROUND));
  object.SetLayer(layers::GROUND);
  object.AddComponent<BoxCollider2D>(def.size);
  Scene& scene = object.GetScene();

  GameObject& frame = scene.CreateObject("Frame", &object);
  SpriteRenderer& framePicture = frame.AddComponent<SpriteRenderer>();
  framePicture.sprite = Sprite::MakeRect(def.size);
  framePicture.SetSortingLayerName(LEVEL_LAYER);
  framePicture.sortingOrder = GROUND_ORDER + 1;
  GameObject& panel = scene.CreateObject("Panel", &object);
  SpriteRenderer& panelPicture = panel.AddComponent<SpriteRenderer>();
  // The full-size frame lies under the panel, so trimming FRAME_WIDTH from every side leaves a
  // visible rim: a 1 by 2 door gets a 0.9 by 1.9 panel.
  panelPicture.sprite = Sprite::MakeRect({def.size.x - 2.0f * FRAME_WIDTH, def.size.y - 2.0f * FRAME_WIDTH});
  panelPicture.SetSortingLayerName(LEVEL_LAYER);
  panelPicture.sortingOrder = GROUND_ORDER + 2;
  const float side = std::min(def.size.x, def.size.y);
  AddClassGlyph(panel, def.type, NO_THEME_COLOR, side * 0.7f, {0.0f, def.size.y * 0.25f}, GROUND_ORDER + 3);
  if (!numbers.empty()) AddNumberBadge(object, numbers, {0.0f, 0.0f}, BADGE_HEIGHT, GROUND_ORDER + 4);

  LockDoor& door = object.AddComponent<LockDoor>();
  door.type = def.type;
  door.open = def.open;
  door.sr = &panelPicture;
  door.sr2 = &framePicture;
  Animator& animator = panel.AddComponent<Animator>();
  animator.SetTimeMode(TimeMode::Scaled);
  // Both clips keep a reference to the door, so the component has to outlive the animator on its
  // panel.
  animator.AddBool("open", TweenClip::Custom(SWING_SECONDS, [&door](float t) { Fade(door, 1.0f, OPEN_ALPHA, t); }),
                   TweenClip::Custom(SWING_SECONDS, [&door](float t) { Fade(door, OPEN_ALPHA, 1.0f, t); }));
  door.ani = &animator;
  object.SetActive(true);
  return door;
}

void LockDoor::Start() {
  if (ani) ani->SetBool("open", open);
  const Color color = MechanismClassColor(GetGameObject(), type);
  if (sr) sr->color = color.WithAlpha(open ? OPEN_ALPHA : 1.0f);
  if (sr2) sr2->color = ShadeOf(color).WithAlpha(open ? OPEN_ALPHA : 1.0f);
  if (sr) {
    // The search begins at the panel's own object and so returns `sr` too; skipping it keeps the
    // panel's class colour.
    for (SpriteRenderer* glyph : sr->GetGameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
      if (glyph != sr) glyph->color = GlyphTint(color);
    }
  }
  ApplyState();
}

void LockDoor::Active() {
  if (open) {
    Close();
  } else {
    Open();
  }
  // Open and Close play no sound themselves, so code that calls them directly changes the door
  // silently.
  PlaySfx(GetRandom().Value() < 0.5f ? SFX::door1 : SFX::door2, VOLUME);
}

void LockDoor::Open() {
  open = true;
  if (ani) ani->SetBool("open", true);
  ApplyState();
}

void LockDoor::Close() {
  open = false;
  if (ani) ani->SetBool("open", false);
  ApplyState();
}

void LockDoor::ApplyState() {
  // The collider is disabled, not removed, so Close can turn the same one back on.
  if (BoxCollider2D* collider = GetGameObject().GetComponent<BoxCollider2D>()) collider->SetEnabled(!open);
}

}  // namespace inkleap
