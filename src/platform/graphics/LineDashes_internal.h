#pragma once
// Cuts a polyline into the dashes of a repeating on/off pattern, for dashed lines.

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace inkleap {

// Pattern position at arc length s is s + phase; a dash covers the first `dash` of every
// `dash + gap`. Round caps add half the width at each end of a dash, so each dash's centre line is
// shortened by `capLength` at both ends (a dash no longer than two caps becomes a dot).
// Calls emit(points, fromFraction, toFraction) once per dash, fractions of the whole length.
// `lengths` and `dashPoints` are scratch memory.
template <class Emit>
void ForEachDash(std::span<const Vec2> points, float dash, float gap, float phase, float capLength,
                 std::vector<float>& lengths, std::vector<Vec2>& dashPoints, Emit&& emit) {
  const size_t n = points.size();
  if (n < 2 || dash <= 0.0f || gap <= 0.0f) return;
  lengths.resize(n);
  lengths[0] = 0.0f;
  for (size_t i = 1; i < n; ++i) lengths[i] = lengths[i - 1] + Distance(points[i - 1], points[i]);
  const float total = lengths[n - 1];
  if (total <= 0.0f) return;
  const float period = dash + gap;
  auto pointAt = [&](float s, size_t& segment) {
    while (segment + 2 < n && lengths[segment + 1] < s) ++segment;
    const float len = lengths[segment + 1] - lengths[segment];
    const float t = len > 0.0f ? (s - lengths[segment]) / len : 0.0f;
    return Lerp(points[segment], points[segment + 1], std::clamp(t, 0.0f, 1.0f));
  };
  const float shift = phase - std::floor(phase / period) * period;  // 0 .. period
  size_t segment = 0;
  for (float start = -shift; start < total; start += period) {
    float a = start + capLength, b = start + dash - capLength;
    if (b < a) a = b = start + 0.5f * dash;
    a = std::max(a, 0.0f);
    b = std::min(b, total);
    if (b < a) continue;
    dashPoints.clear();
    size_t s = segment;
    dashPoints.push_back(pointAt(a, s));
    segment = s;
    for (size_t i = s + 1; i + 1 < n && lengths[i] < b; ++i) {
      if (lengths[i] > a) dashPoints.push_back(points[i]);
    }
    size_t e = s;
    dashPoints.push_back(pointAt(b, e));
    emit(std::span<const Vec2>(dashPoints), a / total, b / total);
  }
}

}  // namespace inkleap
