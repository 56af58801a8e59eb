#pragma once
// The stroke template "path" and its copies. The template is an inactive object carrying what
// every stroke starts with: a line renderer, a rigid body and a band collider, on layer "OnDraw".
// A copy takes the template's settings, so the scene may tune the template.

#include <memory>

#include "platform/physics/PhysicsTypes.h"

namespace inkleap {

class GameObject;
class Scene;

namespace drawing {

// Starting mass of a stroke's body (kg); its length adds to it when it is finished.
inline constexpr float PATH_MASS = 0.05f;
// Angular damping of strokes (1/s): a long stroke turns over in a lively but settled way.
inline constexpr float PATH_ANGULAR_DRAG = 0.5f;
// Sorting layer of strokes and of their preview segment.
inline constexpr const char* STROKE_SORTING_LAYER = "Strokes";

// Builds the inactive template "path" under `parent`; its band collider uses `surface`.
GameObject& BuildStrokeTemplate(Scene& scene, GameObject* parent, std::shared_ptr<const PhysicsMaterial2D> surface);
// A fresh, active root copy of `path` at the world origin with no rotation.
GameObject& CopyStrokeTemplate(const GameObject& path);

}  // namespace drawing
}  // namespace inkleap
