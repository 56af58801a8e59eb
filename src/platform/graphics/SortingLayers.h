#pragma once
// The game's sorting layers: named, in drawing order (the first is drawn first, at the back).
// A renderer names its layer; the layer's position in this table comes before its sorting order.
// The table is data: the game may replace it at start-up.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace inkleap {

class SortingLayers {
 public:
  // The layers every scene starts with, back to front.
  static std::vector<std::string> DefaultNames();

  // The current layers, back to front.
  static const std::vector<std::string>& Names();
  // Replaces the table (names must be unique and not empty).
  static void Set(std::vector<std::string> names);
  // Restores DefaultNames().
  static void Reset();
  // Position of a layer in the table; an unknown name counts as "Default"'s position (or 0).
  static int IndexOf(std::string_view name);
  // Grows whenever the table changes, so renderers can cache their layer's position.
  static uint32_t Version();
};

}  // namespace inkleap
