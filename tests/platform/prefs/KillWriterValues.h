#pragma once
// What the kill test's writer stores: key k<N> holds a value computed from N alone, so the
// test can check any key it finds. Every GROUP_EVERY-th index starts a transaction that
// stores GROUP_SIZE keys and records its first index under LAST_GROUP_KEY.

#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace inkleap::test {

inline constexpr int GROUP_EVERY = 10;
inline constexpr int GROUP_SIZE = 4;
inline constexpr const char* LAST_GROUP_KEY = "lastGroup";

inline std::string KillKey(int index) {
  std::string key = "k";
  key += std::to_string(index);
  return key;
}

// The entry k<index> must hold; int, float and text in turn.
inline PrefEntry KillEntry(int index) {
  PrefEntry entry{.key = KillKey(index)};
  switch (index % 3) {
    case 0: entry.intValue = index * 7 + 1; break;
    case 1:
      entry.type = PrefEntry::Type::Float;
      entry.floatValue = static_cast<float>(index) * 0.5f;
      break;
    default:
      entry.type = PrefEntry::Type::String;
      entry.stringValue = "value-" + std::to_string(index) + std::string(static_cast<size_t>(index % 50), 'x');
  }
  return entry;
}

inline void WriteKillEntry(PreferenceStore& store, int index) {
  const PrefEntry entry = KillEntry(index);
  switch (entry.type) {
    case PrefEntry::Type::Int: store.SetInt(entry.key, entry.intValue); break;
    case PrefEntry::Type::Float: store.SetFloat(entry.key, entry.floatValue); break;
    case PrefEntry::Type::String: store.SetString(entry.key, entry.stringValue); break;
  }
}

}  // namespace inkleap::test
