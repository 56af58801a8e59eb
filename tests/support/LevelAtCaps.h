#pragma once
// A level built at the format's ceilings: as many objects of the costliest kinds as a level may
// hold, outlines and lines at their most points, ropes at their most nodes and length — all inside
// the file-size ceiling. The level-limit tests load it; the load benchmark times it.

#include <cmath>
#include <numbers>

#include "play/format/LevelFile.h"
#include "play/format/LevelLimits.h"

namespace inkleap::test {

inline LevelFile LevelAtCaps() {
  LevelFile level;
  level.description = "every ceiling at once";
  level.goal = Mode1Goal{.totalStar = 1};
  level.maxInk = MAX_INK_LIMIT;
  const DrawAreaBounds area{.left = -2.5f, .right = 2.5f, .top = 4.5f, .bottom = 2.5f};
  for (int i = 0; i < 4; ++i) level.content.drawAreas.push_back({.bounds = area});
  level.content.stars.push_back(StarDef{.position = {0.0f, -4.0f}});
  // Round pieces of ground, each an outline of the most points a polygon may have.
  constexpr size_t GROUNDS = 40;  // what the file-size ceiling leaves room for
  for (size_t g = 0; g < GROUNDS; ++g) {
    GroundDef ground{.position = {-2.4f + 0.6f * static_cast<float>(g % 9), -4.0f + 0.6f * static_cast<float>(g / 9)}};
    for (size_t p = 0; p < MAX_POLYGON_POINTS; ++p) {
      const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(p) / MAX_POLYGON_POINTS;
      ground.points.push_back({0.2f * std::cos(angle), 0.2f * std::sin(angle)});
    }
    level.content.scenery.push_back(std::move(ground));
  }
  // Coins all at one spot, and ropes zig-zagging across the field at their most nodes and length.
  for (size_t c = 0; c < MAX_OBJECTS_PER_KIND; ++c) level.content.objects.push_back(CoinDef{.position = {0, 0}});
  for (size_t r = 0; r < MAX_ROPES; ++r) {
    RopeDef rope;
    rope.nodes.clear();
    const float step = MAX_ROPE_LENGTH / static_cast<float>(MAX_ROPE_NODES) * 0.99f;
    for (size_t n = 0; n < MAX_ROPE_NODES; ++n) {
      rope.nodes.push_back({n % 2 == 0 ? -step / 2 : step / 2, 4.0f - 0.05f * static_cast<float>(n)});
    }
    level.content.objects.push_back(std::move(rope));
  }
  // Dynamic blocks, then water and dead zones for what is left of the ceiling on all objects.
  for (size_t b = 0; b < MAX_OBJECTS_PER_KIND; ++b) {
    level.content.blocks.push_back(
        {.position = {-2.0f + 0.06f * static_cast<float>(b), 0.0f}, .shape = BoxShape{.size = {0.2f, 0.2f}}});
  }
  const auto total = [&] {
    const LevelContent& c = level.content;
    return c.drawAreas.size() + c.scenery.size() + c.stars.size() + c.objects.size() + c.blocks.size() + 2;
  };
  for (size_t w = 0; w < MAX_OBJECTS_PER_KIND && total() < MAX_OBJECTS; ++w) {
    level.content.objects.push_back(WaterDef{.position = {0.0f, -2.0f}, .size = {1.0f, 0.5f}});
  }
  while (total() < MAX_OBJECTS) {
    level.content.objects.push_back(DeadZoneDef{.position = {0.0f, -7.0f}, .size = {1.0f, 0.2f}});
  }
  // Two hint lines of the most points a line may have.
  for (int h = 1; h <= 2; ++h) {
    HintLineDef hint{.number = h};
    for (size_t p = 0; p < MAX_PATH_POINTS; ++p) {
      hint.points.push_back({-2.0f + 4.0f * static_cast<float>(p) / MAX_PATH_POINTS, 3.0f});
    }
    level.content.hints.push_back(std::move(hint));
  }
  return level;
}

}  // namespace inkleap::test
