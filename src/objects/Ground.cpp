#include "objects/Ground.h"

#include "objects/ObjectLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameLayers.h"
#include "scene/ClassLook.h"

namespace inkleap {

Ground& Ground::Create(GameObject& parent, const GroundDef& def) {
  GameObject& object = CreatePiece(parent, std::string(GroundDef::KIND), def.position, def.rotation);
  object.SetTag(std::string(tags::GROUND));
  object.SetLayer(layers::GROUND);
  object.AddComponent<Rigidbody2D>(BodyType::Static);
  object.AddComponent<PolygonCollider2D>(def.points);
  Ground& ground = object.AddComponent<Ground>();
  ground.material.color = GROUND_COLOR;
  object.SetActive(true);
  return ground;
}

void Ground::Initialize() {
  const Collider2D* collider = GetGameObject().GetComponent<Collider2D>();
  const std::vector<Vec2> outline = collider ? ColliderOutline(*collider) : std::vector<Vec2>{};
  if (outline.size() < 3) {
    DebugLog("ground " + GetGameObject().Path() + " has no outline to draw");
    return;
  }
  MeshRenderer* mesh = GetGameObject().GetComponent<MeshRenderer>();
  if (!mesh) mesh = &AddRimmedMesh(GetGameObject(), outline, material.color, GROUND_ORDER);
  mesh->SetOutline(outline);
  mesh->material = material;
  mesh->outlineColor = ShadeOf(material.color);
}

}  // namespace inkleap
