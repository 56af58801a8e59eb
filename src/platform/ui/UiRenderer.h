#pragma once
// Draws the UI: every running root canvas in ascending sorting order, each tree parents first,
// after the world has been drawn into the same list. Subtrees faded to nothing or collapsed to
// scale 0 are skipped; masks clip through the draw list's clip rectangles.

namespace inkleap {

class Canvas;
class Scene;
struct RenderContext;

// Draws every canvas of the scene.
void DrawCanvases(const Scene& scene, RenderContext& context);
// Draws one root canvas.
void DrawCanvas(Canvas& canvas, RenderContext& context);

}  // namespace inkleap
