#pragma once
// The world pass of a frame: every running renderer of the scene that the camera can see, drawn
// back to front — by sorting layer, then sorting order, then hierarchy order (a parent before its
// children, siblings in order, components in order). Allocates nothing per frame once warm.

namespace inkleap {

class Camera;
struct RenderContext;
class Scene;

// What the last world pass did.
struct WorldDrawStats {
  int registered = 0;  // renderers of the scene
  int drawn = 0;       // running, with content and on screen
  int culled = 0;      // running, with content, off screen
};

// Draws the scene's renderers as seen by `camera` into the context's list (which it does not clear),
// with the context pointed at the camera.
WorldDrawStats DrawWorld(const Scene& scene, const Camera& camera, RenderContext& context);

}  // namespace inkleap
