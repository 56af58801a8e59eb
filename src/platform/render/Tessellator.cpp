#include "platform/render/Tessellator.h"

#include <cmath>

#include "platform/geometry/Triangulate.h"

namespace inkleap {

namespace {

// Points closer than this (pixels) are one point of an outline.
constexpr float SAME_POINT = 1e-3f;
// Caps how far a sharp corner's fringe vertex moves along its miter (a multiple of half the fringe).
constexpr float MITER_LIMIT_SQUARED = 25.0f;

float SignedArea2(std::span<const Vec2> points) {
  float area2 = 0.0f;
  for (size_t i = 0, n = points.size(); i < n; ++i) area2 += Cross(points[i], points[(i + 1) % n]);
  return area2;
}

Vec2 UvAt(const Rect& dest, const Rect& uv, Vec2 p) {
  const float u = dest.width != 0.0f ? (p.x - dest.x) / dest.width : 0.0f;
  const float v = dest.height != 0.0f ? (p.y - dest.y) / dest.height : 0.0f;
  return {uv.x + u * uv.width, uv.y + v * uv.height};
}

}  // namespace

int Tessellator::CircleSegments(float radius) {
  if (radius <= ARC_TOLERANCE) return 8;
  const float step = 2.0f * std::acos(1.0f - ARC_TOLERANCE / radius);
  const int segments = static_cast<int>(std::ceil(2.0f * PI / step));
  return std::clamp(segments, 8, 512);
}

void Tessellator::UseTexture(TextureId texture) {
  if (list_->CurrentTexture() != texture) list_->SetState(texture, list_->CurrentClip());
}

void Tessellator::CleanOutline(std::span<const Vec2> points) {
  outline_.clear();
  for (const Vec2& p : points) {
    if (outline_.empty() || (p - outline_.back()).LengthSquared() > SAME_POINT * SAME_POINT) outline_.push_back(p);
  }
  while (outline_.size() > 1 && (outline_.front() - outline_.back()).LengthSquared() <= SAME_POINT * SAME_POINT) {
    outline_.pop_back();
  }
}

uint32_t Tessellator::AddFringedOutline(Color color) {
  const size_t n = outline_.size();
  const float side = SignedArea2(outline_) >= 0.0f ? 1.0f : -1.0f;
  normals_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 d = (outline_[(i + 1) % n] - outline_[i]).Normalized();
    normals_[i] = Vec2{d.y, -d.x} * side;  // outward
  }
  const Color clear = color.WithAlpha(0.0f);
  const uint32_t base = static_cast<uint32_t>(list_->Vertices().size());
  for (size_t i = 0; i < n; ++i) {
    // The vertex moves along the average of its edges' normals, lengthened so both edges move by
    // half the fringe (a miter), with a limit for needle-sharp corners.
    Vec2 miter = (normals_[(i + n - 1) % n] + normals_[i]) * 0.5f;
    const float len2 = miter.LengthSquared();
    if (len2 > 1e-6f) miter *= std::min(1.0f / len2, MITER_LIMIT_SQUARED);
    const Vec2 offset = miter * (FRINGE * 0.5f);
    list_->AddVertex({outline_[i] - offset, color, {}});
    list_->AddVertex({outline_[i] + offset, clear, {}});
  }
  // Triangles follow the outline's own winding, so a fill never mixes orientations.
  for (size_t i = 0; i < n; ++i) {
    const uint32_t ii = base + static_cast<uint32_t>(2 * i);
    const uint32_t ij = base + static_cast<uint32_t>(2 * ((i + 1) % n));
    if (side > 0.0f) {
      list_->AddTriangle(ii, ii + 1, ij + 1);
      list_->AddTriangle(ii, ij + 1, ij);
    } else {
      list_->AddTriangle(ii, ij + 1, ii + 1);
      list_->AddTriangle(ii, ij, ij + 1);
    }
  }
  return base;
}

void Tessellator::AddConvexInterior(uint32_t base, uint32_t stride, uint32_t count, bool ccw) {
  // Sweeps down from the top corner along both sides at once, always taking the higher of the two
  // next corners, so each triangle spans few rows: a software rasterizer pays per row of each
  // triangle, and a fan from one corner would cross every row many times.
  const std::vector<DrawVertex>& vertices = list_->Vertices();
  auto at = [&](uint32_t i) { return base + stride * (i % count); };
  uint32_t top = 0;
  for (uint32_t i = 1; i < count; ++i) {
    if (vertices[at(i)].position.y < vertices[at(top)].position.y) top = i;
  }
  uint32_t forward = top + 1, backward = top + count - 1;  // unreduced, to compare positions
  auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    if (ccw) {
      list_->AddTriangle(at(a), at(b), at(c));
    } else {
      list_->AddTriangle(at(a), at(c), at(b));
    }
  };
  triangle(top, forward, backward);
  while (backward - forward > 1) {
    if (vertices[at(forward + 1)].position.y <= vertices[at(backward - 1)].position.y) {
      triangle(forward, forward + 1, backward);
      ++forward;
    } else {
      triangle(forward, backward - 1, backward);
      --backward;
    }
  }
}

void Tessellator::FillConvex(std::span<const Vec2> points, Color color) {
  CleanOutline(points);
  if (outline_.size() < 3 || color.a <= 0.0f) return;
  const float area2 = SignedArea2(outline_);
  if (std::fabs(area2) < 1e-6f) return;  // all on one line
  UseTexture(NO_TEXTURE);
  const bool ccw = area2 > 0.0f;
  const uint32_t base = AddFringedOutline(color);
  AddConvexInterior(base, 2, static_cast<uint32_t>(outline_.size()), ccw);
}

void Tessellator::FillPolygon(std::span<const Vec2> points, Color color) {
  CleanOutline(points);
  if (outline_.size() < 3 || color.a <= 0.0f) return;
  Result<std::vector<TriangleIndices>> triangles = Triangulate(outline_);
  if (!triangles.Ok()) return;  // self-intersecting: nothing sensible to fill
  UseTexture(NO_TEXTURE);
  // The inner (opaque) vertices sit where the outline's points are, moved half a fringe inward, so
  // the triangulation of the outline indexes them directly. Triangles come counter-clockwise; a
  // clockwise outline gets them turned to match its fringe.
  const bool ccw = SignedArea2(outline_) >= 0.0f;
  const uint32_t base = AddFringedOutline(color);
  for (const TriangleIndices& t : *triangles) {
    const uint32_t a = base + 2 * t[0], b = base + 2 * t[1], c = base + 2 * t[2];
    if (ccw) {
      list_->AddTriangle(a, b, c);
    } else {
      list_->AddTriangle(a, c, b);
    }
  }
}

void Tessellator::FillCircle(Vec2 center, float radius, Color color) {
  if (radius <= 0.0f || color.a <= 0.0f) return;
  UseTexture(NO_TEXTURE);
  const int n = CircleSegments(radius);
  const float step = 2.0f * PI / static_cast<float>(n);
  // A polygon through the circle has less area than the circle; this radius gives it the same.
  const float edge = radius * std::sqrt(2.0f * PI / (static_cast<float>(n) * std::sin(step)));
  float inner = edge - FRINGE * 0.5f;
  const float outer = edge + FRINGE * 0.5f;
  Color core = color;
  if (inner < 0.0f) {
    // Smaller than a pixel: a cone of alpha whose integral is the disc's area.
    inner = 0.0f;
    core.a = std::min(1.0f, color.a * 3.0f * radius * radius / (outer * outer));
  }
  const Color clear = color.WithAlpha(0.0f);
  const uint32_t base = static_cast<uint32_t>(list_->Vertices().size());
  const float cs = std::cos(step), sn = std::sin(step);
  Vec2 dir{1.0f, 0.0f};
  for (int i = 0; i < n; ++i) {
    list_->AddVertex({center + dir * inner, core, {}});
    list_->AddVertex({center + dir * outer, clear, {}});
    dir = {dir.x * cs - dir.y * sn, dir.x * sn + dir.y * cs};
  }
  for (int i = 0; i < n; ++i) {
    const uint32_t ii = base + static_cast<uint32_t>(2 * i);
    const uint32_t ij = base + static_cast<uint32_t>(2 * ((i + 1) % n));
    list_->AddTriangle(ii, ii + 1, ij + 1);
    if (inner > 0.0f) list_->AddTriangle(ii, ij + 1, ij);
  }
  if (inner > 0.0f) {
    AddConvexInterior(base, 2, static_cast<uint32_t>(n), true);
  } else {
    // Smaller than a pixel: a fan from the centre, whose alpha falls to the rim.
    const uint32_t c = list_->AddVertex({center, core, {}});
    for (int i = 0; i < n; ++i) {
      list_->AddTriangle(c, base + static_cast<uint32_t>(2 * i) + 1, base + static_cast<uint32_t>(2 * ((i + 1) % n)) + 1);
    }
  }
}

void Tessellator::FillRect(const Rect& rect, Color color) {
  const std::array<Vec2, 4> corners{
      rect.Min(), Vec2{rect.x + rect.width, rect.y}, rect.Max(), Vec2{rect.x, rect.y + rect.height}};
  FillConvex(corners, color);
}

void Tessellator::FillRoundedRect(const Rect& rect, float radius, Color color) {
  radius = std::min(radius, 0.5f * std::min(rect.width, rect.height));
  if (radius < 0.5f) {
    FillRect(rect, color);
    return;
  }
  const int perCorner = std::max(1, CircleSegments(radius) / 4);
  const Vec2 centers[4] = {{rect.x + radius, rect.y + radius},
                           {rect.x + rect.width - radius, rect.y + radius},
                           {rect.x + rect.width - radius, rect.y + rect.height - radius},
                           {rect.x + radius, rect.y + rect.height - radius}};
  // Chords cut into the arc; pushing them out by this factor gives each corner its true area.
  const float step = 0.5f * PI / static_cast<float>(perCorner);
  const float arcRadius = radius * std::sqrt(step / std::sin(step));
  corners_.clear();
  for (int c = 0; c < 4; ++c) {
    // Screen angles (y down): the top-left corner's arc runs from the left (180°) to the top (270°).
    const float start = PI + static_cast<float>(c) * 0.5f * PI;
    for (int i = 0; i <= perCorner; ++i) {
      const float angle = start + step * static_cast<float>(i);
      const float r = (i == 0 || i == perCorner) ? radius : arcRadius;  // the ends stay on the sides
      corners_.push_back(centers[c] + Vec2{std::cos(angle), std::sin(angle)} * r);
    }
  }
  FillConvex(corners_, color);
}

void Tessellator::AddTexturedFan(TextureId texture, Color tint) {
  UseTexture(texture);
  const uint32_t base = static_cast<uint32_t>(list_->Vertices().size());
  for (size_t i = 0; i < corners_.size(); ++i) list_->AddVertex({corners_[i], tint, uvs_[i]});
  for (uint32_t i = 1; i + 1 < corners_.size(); ++i) list_->AddTriangle(base, base + i, base + i + 1);
}

void Tessellator::Image(TextureId texture, const Rect& dest, const Rect& uv, Color tint) {
  ImageQuad(texture, {dest.Min(), Vec2{dest.x + dest.width, dest.y}, dest.Max(), Vec2{dest.x, dest.y + dest.height}},
            uv, tint);
}

void Tessellator::ImageQuad(TextureId texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color tint) {
  if (tint.a <= 0.0f) return;
  if (texture == NO_TEXTURE) {
    FillConvex(corners, tint);
    return;
  }
  corners_.assign(corners.begin(), corners.end());
  uvs_.assign({uv.Min(), Vec2{uv.x + uv.width, uv.y}, uv.Max(), Vec2{uv.x, uv.y + uv.height}});
  AddTexturedFan(texture, tint);
}

void Tessellator::ImageFilled(TextureId texture, const Rect& dest, const Rect& uv, Color tint, const ImageFill& fill) {
  const float amount = Clamp01(fill.amount);
  if (amount <= 0.0f || tint.a <= 0.0f) return;
  if (amount >= 1.0f) {
    Image(texture, dest, uv, tint);
    return;
  }
  if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
    Rect part = dest;
    if (fill.method == FillMethod::Horizontal) {
      part.width = dest.width * amount;
      if (fill.origin == 1) part.x = dest.x + dest.width - part.width;
    } else {
      part.height = dest.height * amount;
      if (fill.origin == 0) part.y = dest.y + dest.height - part.height;
    }
    const Vec2 uvMin = UvAt(dest, uv, part.Min()), uvMax = UvAt(dest, uv, part.Max());
    Image(texture, part, Rect{uvMin.x, uvMin.y, uvMax.x - uvMin.x, uvMax.y - uvMin.y}, tint);
    return;
  }
  // Radial: the visible part is the rectangle cut by a sector around its centre; it is star-shaped
  // from the centre, so a fan from there through the boundary points (corners included) covers it.
  static constexpr Vec2 ORIGIN_DIRECTIONS[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  const Vec2 center = dest.Center();
  const Vec2 half = dest.Size() * 0.5f;
  const float sign = fill.clockwise ? 1.0f : -1.0f;  // y down: clockwise on screen is a growing angle
  const Vec2 startDir = ORIGIN_DIRECTIONS[std::clamp(fill.origin, 0, 3)];
  const float startAngle = std::atan2(startDir.y, startDir.x);
  const float sweep = amount * 2.0f * PI;
  auto boundary = [&](float angle) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
    const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
    return center + d * std::min(tx, ty);
  };
  float cornerOffsets[4];
  int cornerCount = 0;
  const Vec2 cornerSigns[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const Vec2& s : cornerSigns) {
    float offset = (std::atan2(s.y * half.y, s.x * half.x) - startAngle) * sign;
    offset = std::fmod(offset + 4.0f * PI, 2.0f * PI);
    if (offset > 0.0f && offset < sweep) cornerOffsets[cornerCount++] = offset;
  }
  for (int i = 1; i < cornerCount; ++i) {  // at most four: an insertion sort
    for (int j = i; j > 0 && cornerOffsets[j - 1] > cornerOffsets[j]; --j) std::swap(cornerOffsets[j - 1], cornerOffsets[j]);
  }
  corners_.clear();
  corners_.push_back(center);
  corners_.push_back(boundary(startAngle));
  for (int i = 0; i < cornerCount; ++i) corners_.push_back(boundary(startAngle + sign * cornerOffsets[i]));
  corners_.push_back(boundary(startAngle + sign * sweep));
  if (texture == NO_TEXTURE) {
    FillPolygon(corners_, tint);
    return;
  }
  uvs_.clear();
  for (const Vec2& p : corners_) uvs_.push_back(UvAt(dest, uv, p));
  AddTexturedFan(texture, tint);
}

}  // namespace inkleap
