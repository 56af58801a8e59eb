#pragma once
// Opening a web address in the desktop's browser (store pages, the rating page). Only http and
// https addresses are ever handed on: an address is data from configuration or the network, and
// another scheme (file:, javascript:, a custom handler) could make the desktop run something.

#include <string_view>

#include "platform/core/Result.h"

namespace inkleap {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;

  // Hands `url` to the browser without waiting for it; refuses (and logs) an address that
  // CheckWebAddress does not accept.
  virtual Result<void> Open(std::string_view url) = 0;
};

// Longest address accepted, in bytes.
inline constexpr size_t MAX_WEB_ADDRESS = 2048;

// Accepts "http://" or "https://" (any letter case) followed by a host, then printable ASCII only
// (no spaces or control characters: anything else must be percent-encoded), at most
// MAX_WEB_ADDRESS bytes. The error says why.
Result<void> CheckWebAddress(std::string_view url);

}  // namespace inkleap
