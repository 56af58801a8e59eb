/*
 * Turns laid-out glyph quads into two textured triangles each, in the order of the layout. The
 * offset overload only builds a translation and forwards to the matrix one.
 */
#include "platform/text/TextLayout.h"

namespace inkleap {

void DrawText(DrawList& list, const TextLayout& layout, const Mat23& transform, Color tint, float alpha) {
  // SetState takes a clip along with the texture, so the current one is read once and passed back
  // unchanged.
  const std::optional<Rect> clip = list.CurrentClip();
  for (const GlyphQuad& quad : layout.quads) {
    Color color = quad.color * tint;
    color.a *= alpha;
    if (color.a <= 0.0f) continue;
    list.SetState(quad.texture, clip);
    const Rect& r = quad.rect;
    const Rect& uv = quad.uv;
    // Corners are transformed one by one, so rotation and skew work too; a and c are the diagonal
    // both triangles share.
    const uint32_t a = list.AddVertex({transform.TransformPoint({r.x, r.y}), color, {uv.x, uv.y}});
    const uint32_t b = list.AddVertex({transform.TransformPoint({r.x + r.width, r.y}), color, {uv.x + uv.width, uv.y}});
    const uint32_t c = list.AddVertex(
        {transform.TransformPoint({r.x + r.width, r.y + r.height}), color, {uv.x + uv.width, uv.y + uv.height}});
    const uint32_t d = list.AddVertex({transform.TransformPoint({r.x, r.y + r.height}), color, {uv.x, uv.y + uv.height}});
    list.AddTriangle(a, b, c);
    list.AddTriangle(a, c, d);
  }
}

void DrawText(DrawList& list, const TextLayout& layout, Vec2 offset, Color tint, float alpha) {
  DrawText(list, layout, Mat23::Translation(offset), tint, alpha);
}

}  // namespace inkleap
