#pragma once
// Small value types of 2D maths shared by every module: vectors, affine matrices, colours, rects.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <optional>

namespace inkleap {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG2RAD = PI / 180.0f;
inline constexpr float RAD2DEG = 180.0f / PI;

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float LengthSquared() const { return x * x + y * y; }
  // Unit vector in the same direction; zero stays zero.
  Vec2 Normalized() const {
    const float len = Length();
    return len > 1e-9f ? Vec2{x / len, y / len} : Vec2{};
  }
};

constexpr Vec2 operator*(float s, Vec2 v) { return {v.x * s, v.y * s}; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// z of the 3D cross product: positive when b is counter-clockwise from a.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// a rotated a quarter turn counter-clockwise.
constexpr Vec2 Perp(Vec2 a) { return {-a.y, a.x}; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// a + b, held at the int range instead of overflowing: counts and coins from stored values.
constexpr int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum));
}
// v rotated by `degrees` counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
  const float c = std::cos(degrees * DEG2RAD), s = std::sin(degrees * DEG2RAD);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// Moves `current` toward `target` by at most `maxDelta`.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// A 2D affine transform: p' = (m00*x + m01*y + tx, m10*x + m11*y + ty).
struct Mat23 {
  float m00 = 1, m01 = 0, tx = 0;
  float m10 = 0, m11 = 1, ty = 0;

  static Mat23 Identity() { return {}; }
  // Scale, then rotate by `degrees`, then translate.
  static Mat23 TRS(Vec2 translation, float degrees, Vec2 scale) {
    const float c = std::cos(degrees * DEG2RAD), s = std::sin(degrees * DEG2RAD);
    return {c * scale.x, -s * scale.y, translation.x, s * scale.x, c * scale.y, translation.y};
  }
  static Mat23 Translation(Vec2 t) { return {1, 0, t.x, 0, 1, t.y}; }
  static Mat23 Scale(Vec2 s) { return {s.x, 0, 0, 0, s.y, 0}; }

  constexpr Vec2 TransformPoint(Vec2 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty}; }
  constexpr Vec2 TransformVector(Vec2 v) const { return {m00 * v.x + m01 * v.y, m10 * v.x + m11 * v.y}; }
  constexpr Vec2 Translation() const { return {tx, ty}; }
  constexpr float Determinant() const { return m00 * m11 - m01 * m10; }
  // Rotation of the x axis, in degrees.
  float RotationDegrees() const { return std::atan2(m10, m00) * RAD2DEG; }
  Mat23 Inverse() const {
    const float det = Determinant();
    const float inv = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
    Mat23 r;
    r.m00 = m11 * inv;  r.m01 = -m01 * inv;
    r.m10 = -m10 * inv; r.m11 = m00 * inv;
    r.tx = -(r.m00 * tx + r.m01 * ty);
    r.ty = -(r.m10 * tx + r.m11 * ty);
    return r;
  }
  // this * o: applies o first, then this.
  constexpr Mat23 operator*(const Mat23& o) const {
    return {m00 * o.m00 + m01 * o.m10, m00 * o.m01 + m01 * o.m11, m00 * o.tx + m01 * o.ty + tx,
            m10 * o.m00 + m11 * o.m10, m10 * o.m01 + m11 * o.m11, m10 * o.tx + m11 * o.ty + ty};
  }
};

// Linear RGBA colour with components in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // 0xRRGGBB (alpha 1).
  static constexpr Color FromRgb(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
  }
  // Parses "#RRGGBB" or "#RRGGBBAA" (the '#' optional); nothing for anything else.
  static std::optional<Color> FromHex(std::string_view text);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Axis-aligned rectangle: min corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr bool operator==(const Rect&) const = default;
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vec2 Size() const { return {width, height}; }
};

// The axis-aligned bounds of a rectangle after an affine transform.
Rect TransformedBounds(const Mat23& m, const Rect& r);

}  // namespace inkleap
