/*
 * CheckWebAddress tests length, scheme, bytes and host in that order and returns the first
 * failure. RecordingUrlOpener starts no browser: it appends each accepted address to a list. A
 * refused address is logged, left out of the list and reported to the caller.
 */
#include "platform/services/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/RecordingUrlOpener.h"

namespace inkleap {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower needs a value in unsigned char range, and a plain char may be negative.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

Result<void> CheckWebAddress(std::string_view url) {
  if (url.size() > MAX_WEB_ADDRESS) return Error{"the address is longer than " + std::to_string(MAX_WEB_ADDRESS)};
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return Error{"not an http or https address: " + std::string(url.substr(0, 40))};
  }
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f) return Error{"the address holds a space, control or non-ASCII character"};
  }
  const size_t hostEnd = url.find_first_of("/?#", rest);
  if ((hostEnd == std::string_view::npos ? url.size() : hostEnd) == rest) return Error{"the address has no host"};
  return {};
}

Result<void> RecordingUrlOpener::Open(std::string_view url) {
  if (Result<void> checked = CheckWebAddress(url); !checked) {
    DebugLog("UrlOpener: refused: " + checked.ErrorMessage());
    return checked;
  }
  opened_.emplace_back(url);
  return {};
}

}  // namespace inkleap
