#pragma once
// What every route handler shares: the store and the server's settings.

#include <cstdint>
#include <functional>
#include <string>

#include "CloudStore.h"
#include "Passwords.h"

namespace inkleap::cloud {

struct ServerSettings {
  PasswordCost passwordCost = PasswordCost::Interactive;
  // How long a session lasts.
  int64_t sessionSeconds = 30 * 24 * 3600;
  // Failed sign-ins allowed per account name and per address within the window.
  int64_t signInFailuresPerName = 5;
  int64_t signInFailuresPerAddress = 30;
  int64_t signInWindowSeconds = 15 * 60;
  // Largest cloud record, and largest body of every other request, in bytes.
  size_t maxRecordBytes = 256 * 1024;
  size_t maxSmallBodyBytes = 4 * 1024;
  // Hardest levels counted (1..hardestLevels).
  int hardestLevels = 18;
  // A proxy whose X-Forwarded-For names the client (empty: the connection's address counts).
  std::string trustedProxy;
};

struct ServerContext {
  CloudStore& store;
  ServerSettings settings;
  // Unix seconds now (tests of the server run it as a process, so this is the system clock).
  std::function<int64_t()> now;
};

}  // namespace inkleap::cloud
