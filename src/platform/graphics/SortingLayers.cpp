/*
 * Holds one process-wide table of layer names with a version number. Set replaces the names and
 * raises the version, which tells renderers that their cached positions are stale. Lookups scan
 * the names in order.
 */
#include "platform/graphics/SortingLayers.h"

#include <algorithm>
#include <cassert>

namespace inkleap {

namespace {

struct Table {
  std::vector<std::string> names = SortingLayers::DefaultNames();
  uint32_t version = 1;
};

// Built on the first call, so other static initializers can use it too.
Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

std::vector<std::string> SortingLayers::DefaultNames() {
  return {"Default", "Background", "Level", "Strokes", "Effects", "UI"};
}

const std::vector<std::string>& SortingLayers::Names() { return TheTable().names; }

void SortingLayers::Set(std::vector<std::string> names) {
  assert(!names.empty() && "a sorting layer table needs at least one layer");
  for (size_t i = 0; i < names.size(); ++i) {
    assert(!names[i].empty() && "sorting layer names must not be empty");
    // Compares each name only with those after it, which covers every pair once.
    assert(std::find(names.begin() + static_cast<std::ptrdiff_t>(i) + 1, names.end(), names[i]) == names.end() &&
           "sorting layer names must be unique");
  }
  Table& table = TheTable();
  table.names = std::move(names);
  ++table.version;
}

void SortingLayers::Reset() { Set(DefaultNames()); }

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = TheTable().names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  // Unknown names fall back to "Default"; in a table of "Back" and "Front" there is none, so they
  // get 0.
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == "Default") return static_cast<int>(i);
  }
  return 0;
}

uint32_t SortingLayers::Version() { return TheTable().version; }

}  // namespace inkleap
