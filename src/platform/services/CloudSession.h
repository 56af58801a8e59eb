#pragma once
// The player's sign-in to the game's server, kept as `cloud.json` in the data directory, readable
// by its owner only: the server's address (the setting), the profile, the session token and the
// revision of the cloud record this machine last saved or retrieved. Never a password.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace inkleap {

// File name of the session inside the data directory.
inline constexpr std::string_view CLOUD_SESSION_FILE_NAME = "cloud.json";

struct CloudSession {
  // The server's base address, "http(s)://host[:port]" with no trailing slash; empty: none set.
  std::string server;
  std::string id;
  std::string name;
  std::string token;
  // Unix seconds when the token stops working.
  int64_t expiresAt = 0;
  // The record's revision this machine last saved or retrieved (0: none).
  int64_t revision = 0;

  bool SignedIn() const { return !token.empty(); }
  // Forgets the profile and token, keeping the server's address.
  void SignOut();

  // Reads `file`; a missing file is an empty session. A file others may read is made owner-only.
  static Result<CloudSession> Load(const std::filesystem::path& file);
  // Writes `file` whole (a new file, owner-only, renamed over the old one).
  Result<void> Save(const std::filesystem::path& file) const;
};

// The base address `url` names, trimmed of spaces and trailing slashes, when it is an http or
// https address with a host and nothing after it but an optional path.
Result<std::string> NormalizeServerAddress(std::string_view url);

}  // namespace inkleap
