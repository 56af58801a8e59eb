/*
 * Turns a ground definition into a static solid body and derives its picture from the collider,
 * not from the definition. Create sets up only the body, collider and colour. The mesh follows
 * when Start calls Initialize, which reads the collider back, tests its outline and then adds or
 * refreshes the mesh.
 */
#include "objects/Ground.h"

#include "objects/ObjectLook_internal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/geometry/Triangulate.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "play/GameLayers.h"
#include "theme/ClassLook.h"

namespace inkleap {

namespace {

// Other means a collider that passes none of the four tests, while None means there is no
// collider.
Ground::ColliderType KindOf(const Collider2D* collider) {
  if (!collider) return Ground::ColliderType::None;
  if (dynamic_cast<const BoxCollider2D*>(collider)) return Ground::ColliderType::Box;
  if (dynamic_cast<const CircleCollider2D*>(collider)) return Ground::ColliderType::Circle;
  if (dynamic_cast<const PolygonCollider2D*>(collider)) return Ground::ColliderType::Polygon;
  if (dynamic_cast<const EdgeCollider2D*>(collider)) return Ground::ColliderType::Edge;
  return Ground::ColliderType::Other;
}

}  // namespace

Ground& Ground::Create(GameObject& parent, const GroundDef& def) {
  GameObject& object = CreatePiece(parent, std::string(GroundDef::KIND), def.position, def.rotation);
  object.SetTag(std::string(tags::GROUND));
  object.SetLayer(layers::GROUND);
  object.AddComponent<Rigidbody2D>(BodyType::Static);
  object.AddComponent<PolygonCollider2D>(def.points);
  Ground& ground = object.AddComponent<Ground>();
  ground.material.color = GROUND_COLOR;
  // Activated last, so that the collider and colour are in place before Start reads them.
  object.SetActive(true);
  return ground;
}

void Ground::Initialize() {
  const Collider2D* collider = GetGameObject().GetComponent<Collider2D>();
  colliderType = KindOf(collider);
  MeshRenderer* mesh = GetGameObject().GetComponent<MeshRenderer>();
  const std::vector<Vec2> outline = collider ? ColliderOutline(*collider) : std::vector<Vec2>{};
  // Fewer than three points, as from an edge or a missing collider, become an error without
  // calling Triangulate. Only success matters here, since the mesh is given the outline itself.
  const Result<std::vector<TriangleIndices>> triangles =
      outline.size() >= 3 ? Triangulate(outline) : Result<std::vector<TriangleIndices>>(Error{"its collider has no closed outline"});
  if (!triangles.Ok()) {
    DebugLog("ground " + GetGameObject().Path() + " shows no mesh: " + triangles.ErrorMessage());
    // Hides a mesh left by an earlier call, which would otherwise keep showing an outdated shape.
    if (mesh) mesh->SetEnabled(false);
    return;
  }
  if (!mesh) mesh = &AddRimmedMesh(GetGameObject(), outline, material.color, GROUND_ORDER);
  mesh->SetOutline(outline);
  mesh->material = material;
  mesh->outlineColor = ShadeOf(material.color);
  mesh->SetEnabled(true);
}

}  // namespace inkleap
