#pragma once
// The checks of single values that every kind of level object shares: finite numbers, sizes,
// magnitudes, angles and integer ranges. Each fails with the value's JSON path.

#include <string>

#include "platform/core/Math.h"
#include "play/format/JsonReader_internal.h"

namespace inkleap {

// A point as the messages show it: "(1.5, -2)".
std::string PointText(Vec2 p);

void CheckFinite(const JsonPath& path, float value);
void CheckFinite(const JsonPath& path, Vec2 p);
// Greater than 0 and at most MAX_MAGNITUDE: speeds, forces, powers, densities.
void CheckPositive(const JsonPath& path, float value);
// Greater than 0 and at most MAX_EXTENT units: radii and widths.
void CheckExtent(const JsonPath& path, float value);
// Width and height each greater than 0 and at most MAX_EXTENT units.
void CheckSize(const JsonPath& path, Vec2 size);
// From 0 to `high`: a bounciness, a squared speed.
void CheckFromZero(const JsonPath& path, float value, float high);
void CheckRotation(const JsonPath& path, float degrees);
void CheckRange(const JsonPath& path, int value, int low, int high);

}  // namespace inkleap
