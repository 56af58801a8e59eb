#pragma once
// Draws the UI: every running root canvas in ascending sorting order, each tree parents first,
// after the world has been drawn into the same list. Subtrees faded to nothing or collapsed to
// scale 0 are skipped; masks clip through the draw list's clip rectangles.

#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace inkleap {

class Canvas;
class Graphic;
struct RenderContext;

// What a UI pass works in, kept by its caller so that frame after frame nothing is allocated.
struct UiDrawBuffers {
  FoundComponents<Canvas> allCanvases;  // the scene's, found again only once it changed
  std::vector<Canvas*> canvases;
  std::vector<std::pair<const Graphic*, Color>> tints;  // controls' tints of their target graphics
};

// Draws every canvas of the scene.
void DrawCanvases(const Scene& scene, RenderContext& context);
void DrawCanvases(const Scene& scene, RenderContext& context, UiDrawBuffers& buffers);
// Draws one root canvas.
void DrawCanvas(Canvas& canvas, RenderContext& context);
void DrawCanvas(Canvas& canvas, RenderContext& context, UiDrawBuffers& buffers);

}  // namespace inkleap
