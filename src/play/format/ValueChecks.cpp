/*
 * Tests single numbers, points and sizes against fixed bounds and reports a breach through Fail
 * with the value's JSON path. The float checks test finiteness first, because NaN compares false
 * with both bounds and would pass the range tests. The positive and extent checks share one helper
 * and differ only in their upper limit. No state is kept between calls.
 */
#include "play/format/ValueChecks_internal.h"

#include <cmath>

#include "play/format/LevelLimits.h"

namespace inkleap {

std::string PointText(Vec2 p) { return "(" + FormatNumber(p.x) + ", " + FormatNumber(p.y) + ")"; }

void CheckFinite(const JsonPath& path, float value) {
  if (!std::isfinite(value)) Fail(path, "is not a finite number");
}

void CheckFinite(const JsonPath& path, Vec2 p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) Fail(path, "is not a finite point");
}

namespace {

// The lower bound is exclusive and the upper one inclusive: 0 fails, `high` itself passes.
void CheckAbove0AtMost(const JsonPath& path, float value, float high) {
  CheckFinite(path, value);
  if (value <= 0.0f) Fail(path, "must be greater than 0, found " + FormatNumber(value));
  if (value > high) Fail(path, "must be at most " + FormatNumber(high) + ", found " + FormatNumber(value));
}

}  // namespace

void CheckPositive(const JsonPath& path, float value) { CheckAbove0AtMost(path, value, MAX_MAGNITUDE); }

void CheckExtent(const JsonPath& path, float value) { CheckAbove0AtMost(path, value, MAX_EXTENT); }

void CheckSize(const JsonPath& path, Vec2 size) {
  CheckFinite(path, size);
  if (size.x <= 0.0f || size.y <= 0.0f) {
    Fail(path, "width and height must be greater than 0, found " + PointText(size));
  }
  if (size.x > MAX_EXTENT || size.y > MAX_EXTENT) {
    Fail(path, "width and height must be at most " + FormatNumber(MAX_EXTENT) + ", found " + PointText(size));
  }
}

// Unlike the positive checks, this one accepts 0, as well as `high` itself.
void CheckFromZero(const JsonPath& path, float value, float high) {
  CheckFinite(path, value);
  if (value < 0.0f || value > high) {
    Fail(path, "must be from 0 to " + FormatNumber(high) + ", found " + FormatNumber(value));
  }
}

void CheckRotation(const JsonPath& path, float degrees) {
  CheckFinite(path, degrees);
  // Taking the absolute value covers both ends at once: -360 and 360 pass, -360.5 fails.
  if (std::fabs(degrees) > 360.0f) Fail(path, "must be within -360 to 360 degrees, found " + FormatNumber(degrees));
}

void CheckRange(const JsonPath& path, int value, int low, int high) {
  if (value < low || value > high) {
    Fail(path,
         "must be from " + std::to_string(low) + " to " + std::to_string(high) + ", found " + std::to_string(value));
  }
}

}  // namespace inkleap
