// Strokes of the Tessellator: the player's ink lines, so they get the most care.
//
// A stroke is a chain of straight pieces, one per segment: a core band and a fringe on each side
// (no fringe across the band). Where the line bends gently, as a drawn curve does at almost every
// point, neighbouring pieces share a mitred cross-section: one continuous band, nothing overlaps,
// and the mitre sticks out past a true round join by less than the arc tolerance. Where it bends
// sharply, or its segments are too short for a mitre to fit, each piece ends square and a pie slice
// fills the wedge on the outer side of the bend (its rim fringed), so the join is round; the
// pieces then overlap on the inner side, but only where both are opaque, and on the outside each
// fringe runs on from the next without overlapping, so the edge stays seamless. The ends get
// half-disc caps the same way. Sharp zig-zags and tiny segments stay correct because the round
// joins rely on no mitre intersections.

#include <cmath>

#include "platform/render/Tessellator.h"

namespace inkleap {

namespace {

// Points closer than this (pixels) are one point of a stroke.
constexpr float SAME_POINT = 1e-3f;
// Bends smaller than this (radians) need no pie slice: the gap on the outside is far below a pixel.
constexpr float MIN_BEND = 1e-3f;

// Largest angle step (radians) keeping an arc of this radius within the arc tolerance.
float ArcStep(float radius) {
  if (radius <= Tessellator::ARC_TOLERANCE * 2.0f) return 0.5f * PI;
  return std::min(0.5f * PI, 2.0f * std::acos(1.0f - Tessellator::ARC_TOLERANCE / radius));
}

}  // namespace

uint32_t Tessellator::AddStrokeSection(Vec2 center, Vec2 offset, float core, float outer, Color color) {
  const Color clear = color.WithAlpha(0.0f);
  // From the left edge to the right: outer, core, core, outer.
  const uint32_t first = list_->AddVertex({center + offset * outer, clear, {}});
  list_->AddVertex({center + offset * core, color, {}});
  list_->AddVertex({center - offset * core, color, {}});
  list_->AddVertex({center - offset * outer, clear, {}});
  return first;
}

void Tessellator::AddStrokeBand(uint32_t from, uint32_t to, bool hasCore) {
  // Three strips between two sections: left fringe, core, right fringe.
  for (uint32_t s = 0; s < 3; ++s) {
    if (s == 1 && !hasCore) continue;
    list_->AddTriangle(from + s, to + s, to + s + 1);
    list_->AddTriangle(from + s, to + s + 1, from + s + 1);
  }
}

void Tessellator::AddStrokeArc(Vec2 center, Vec2 from, float sweep, float core, float outer, Color color) {
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / ArcStep(outer))));
  const float step = sweep / static_cast<float>(steps);
  const float cs = std::cos(step), sn = std::sin(step);
  const Color clear = color.WithAlpha(0.0f);
  const uint32_t c = list_->AddVertex({center, color, {}});
  Vec2 dir = from;
  for (int i = 0; i <= steps; ++i) {
    list_->AddVertex({center + dir * core, color, {}});
    list_->AddVertex({center + dir * outer, clear, {}});
    dir = {dir.x * cs - dir.y * sn, dir.x * sn + dir.y * cs};
  }
  for (int i = 0; i < steps; ++i) {
    const uint32_t ii = c + 1 + static_cast<uint32_t>(2 * i), ij = ii + 2;
    if (core > 0.0f) list_->AddTriangle(c, ii, ij);
    list_->AddTriangle(ii, ii + 1, ij + 1);
    list_->AddTriangle(ii, ij + 1, ij);
  }
}

void Tessellator::StrokePolyline(std::span<const Vec2> points, float width, Color startColor, Color endColor,
                                 bool closed) {
  if (width <= 0.0f || points.empty()) return;
  // A line thinner than a pixel is drawn a pixel wide and fainter, which reads the same.
  if (width < FRINGE) {
    startColor.a *= width / FRINGE;
    endColor.a *= width / FRINGE;
    width = FRINGE;
  }
  if (startColor.a <= 0.0f && endColor.a <= 0.0f) return;
  UseTexture(NO_TEXTURE);
  const float half = 0.5f * width;
  const float core = half - 0.5f * FRINGE;
  const float outer = half + 0.5f * FRINGE;

  outline_.clear();
  for (const Vec2& p : points) {
    if (outline_.empty() || (p - outline_.back()).LengthSquared() > SAME_POINT * SAME_POINT) outline_.push_back(p);
  }
  if (closed) {
    while (outline_.size() > 1 && (outline_.front() - outline_.back()).LengthSquared() <= SAME_POINT * SAME_POINT) {
      outline_.pop_back();
    }
  }
  const size_t n = outline_.size();
  if (n == 1) {
    FillCircle(outline_[0], half, startColor);
    return;
  }
  closed = closed && n >= 3;
  const size_t segments = closed ? n : n - 1;

  // Colour runs along the length: lengths_[i] is the distance from the first point to point i.
  lengths_.resize(n + 1);
  lengths_[0] = 0.0f;
  for (size_t i = 0; i < segments; ++i) lengths_[i + 1] = lengths_[i] + Distance(outline_[i], outline_[(i + 1) % n]);
  const float total = lengths_[segments];
  auto colorAt = [&](size_t i) { return Lerp(startColor, endColor, total > 0.0f ? lengths_[i] / total : 0.0f); };
  auto segmentLength = [&](size_t s) { return lengths_[s + 1] - lengths_[s]; };

  normals_.resize(segments);
  for (size_t i = 0; i < segments; ++i) normals_[i] = Perp((outline_[(i + 1) % n] - outline_[i]).Normalized());

  // A mitre may replace the round join while it pokes out past the arc by less than the tolerance,
  // and while its inner corner stays within half of each neighbouring segment.
  const float maxMitreHalfCos = outer / (outer + ARC_TOLERANCE);
  auto bendAt = [&](size_t v) {
    const Vec2 in = normals_[(v + segments - 1) % segments], out = normals_[v % segments];
    return std::atan2(Cross(in, out), Dot(in, out));
  };
  auto mitred = [&](size_t v) {
    if (!closed && (v == 0 || v == n - 1)) return false;
    if (closed && v == 0) return false;  // the colour wraps here: keep the two ends apart
    const float bend = std::fabs(bendAt(v));
    if (bend < MIN_BEND) return true;
    if (std::cos(0.5f * bend) < maxMitreHalfCos) return false;
    const float inset = outer * std::tan(0.5f * bend);
    return inset <= 0.5f * std::min(segmentLength((v + segments - 1) % segments), segmentLength(v % segments));
  };

  const bool hasCore = core > 0.0f;
  uint32_t shared = 0;  // the mitred section at the current vertex, when there is one
  bool sharedValid = false;
  for (size_t i = 0; i < segments; ++i) {
    const size_t a = i, b = (i + 1) % n;
    uint32_t from;
    if (sharedValid) {
      from = shared;
    } else {
      from = AddStrokeSection(outline_[a], normals_[i], core, outer, colorAt(i));
    }
    sharedValid = mitred(b) && (closed || b != n - 1);
    uint32_t to;
    if (sharedValid) {
      const Vec2 in = normals_[i], out = normals_[(i + 1) % segments];
      const Vec2 mitre = (in + out) / (1.0f + Dot(in, out));  // reaches `outer` from both lines
      to = AddStrokeSection(outline_[b], mitre, core, outer, colorAt(i + 1));
      shared = to;
    } else {
      to = AddStrokeSection(outline_[b], normals_[i], core, outer, colorAt(i + 1));
    }
    AddStrokeBand(from, to, hasCore);
  }
  // Round joins: the pie slice on the outer side turns from one segment's square end to the next's.
  const size_t firstBend = closed ? 0 : 1;
  const size_t lastBend = closed ? n : n - 1;
  for (size_t v = firstBend; v < lastBend; ++v) {
    if (mitred(v)) continue;
    const float bend = bendAt(v);
    if (std::fabs(bend) < MIN_BEND) continue;
    // Turning counter-clockwise, the outer side is the right one (against the left-hand normal).
    const Vec2 inNormal = normals_[(v + segments - 1) % segments];
    const Vec2 from = bend > 0.0f ? -inNormal : inNormal;
    AddStrokeArc(outline_[v], from, bend, core, outer, v == 0 ? startColor : colorAt(v));
  }
  if (!closed) {
    // Caps: half discs behind the first point and beyond the last.
    AddStrokeArc(outline_[0], normals_[0], PI, core, outer, startColor);
    AddStrokeArc(outline_[n - 1], -normals_[segments - 1], PI, core, outer, endColor);
  }
}

}  // namespace inkleap
