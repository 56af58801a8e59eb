#pragma once
// The ad wrapper's gift-code records and its text clean-up. They belong to the wrapper's remote
// configuration, which the desktop build does not fetch; no game logic reads them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inkleap {

// One grant of a gift code: what it gives and how much, as texts.
struct MyGiftCodeData {
  std::string Type;
  std::string Value;
};

// A gift code and what it grants.
struct MyGiftCodeInfo {
  std::string key;
  std::vector<MyGiftCodeData> datas;
};

// Every known gift code.
struct MyGiftCodeInfos {
  std::vector<MyGiftCodeInfo> list;
};

struct MyAPIExtention {
  // `input` without its carriage-return characters; empty text for a missing input.
  static std::string CheckCorrect(std::optional<std::string_view> input);
};

}  // namespace inkleap
