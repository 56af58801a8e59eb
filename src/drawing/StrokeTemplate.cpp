/*
 * Builds the inactive object that holds the starting settings of strokes, and makes live strokes
 * from it. Copying goes component by component: each helper carries over a fixed list of settings,
 * so a setting missing from its helper stays at the new component's default. A component absent
 * from the template is absent from the copy too, which is why StartStroke checks for null after
 * fetching each one.
 */
#include "drawing/StrokeTemplate_internal.h"

#include "drawing/DrawingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/StrokeCollider2D.h"
#include "play/GameLayers.h"

namespace inkleap::drawing {

namespace {

void CopyLine(const LineRenderer& from, LineRenderer& to) {
  to.useWorldSpace = from.useWorldSpace;
  to.loop = from.loop;
  to.startWidth = from.startWidth;
  to.endWidth = from.endWidth;
  to.startColor = from.startColor;
  to.endColor = from.endColor;
  to.material = from.material;
  to.color = from.color;
  to.SetSortingLayerName(from.SortingLayerName());
  to.sortingOrder = from.sortingOrder;
}

void CopyBody(const Rigidbody2D& from, Rigidbody2D& to) {
  to.SetType(from.Type());
  // A mass the body works out for itself is not a setting, so only an explicitly set one is
  // carried over.
  if (!from.UseAutoMass()) to.SetMass(from.Mass());
  to.SetDrag(from.Drag());
  to.SetAngularDrag(from.AngularDrag());
  to.SetGravityScale(from.GravityScale());
  to.SetFreezeRotation(from.FreezeRotation());
  to.SetBullet(from.IsBullet());
}

void CopyBand(const StrokeCollider2D& from, StrokeCollider2D& to) {
  to.SetWidth(from.Width());
  to.SetRoundJoints(from.RoundJoints());
  to.SetDensity(from.Density());
  to.SetSharedMaterial(from.SharedMaterial());
  to.SetIsTrigger(from.IsTrigger());
  to.SetOffset(from.Offset());
  to.SetPoints(from.Points());
}

}  // namespace

GameObject& BuildStrokeTemplate(Scene& scene, GameObject* parent, std::shared_ptr<const PhysicsMaterial2D> surface) {
  GameObject& path = scene.CreateObject("path", parent);
  // Inactive first, so none of its components wakes: it is data, never a body or a picture.
  path.SetActive(false);
  path.SetLayer(layers::ON_DRAW);
  LineRenderer& line = path.AddComponent<LineRenderer>();
  // Positions are local to the object, so the drawn line moves and turns with the body once the
  // stroke is released.
  line.useWorldSpace = false;
  line.SetWidth(DrawingManager::widthStart);
  line.SetSortingLayerName(STROKE_SORTING_LAYER);
  line.sortingOrder = DrawingManager::STROKE_ORDER;
  Rigidbody2D& body = path.AddComponent<Rigidbody2D>();
  body.SetMass(PATH_MASS);
  body.SetAngularDrag(PATH_ANGULAR_DRAG);
  StrokeCollider2D& band = path.AddComponent<StrokeCollider2D>();
  band.SetWidth(DrawingManager::widthStart);
  band.SetSharedMaterial(std::move(surface));
  return path;
}

GameObject& CopyStrokeTemplate(const GameObject& path) {
  // Created without a parent, so the stroke does not hang under the template's own parent. The
  // template's inactive state is deliberately left out of what is copied.
  GameObject& copy = path.GetScene().CreateObject(path.Name());
  copy.SetLayer(path.Layer());
  copy.SetTag(path.Tag());
  // The body first, so the collider rides on it from the start.
  if (const Rigidbody2D* body = path.GetComponent<Rigidbody2D>()) CopyBody(*body, copy.AddComponent<Rigidbody2D>());
  if (const LineRenderer* line = path.GetComponent<LineRenderer>()) CopyLine(*line, copy.AddComponent<LineRenderer>());
  if (const StrokeCollider2D* band = path.GetComponent<StrokeCollider2D>()) {
    CopyBand(*band, copy.AddComponent<StrokeCollider2D>());
  }
  return copy;
}

}  // namespace inkleap::drawing
