#pragma once
// The random values the server issues, and the checks that a value from a request has the shape
// of one it could have issued (so nothing else ever reaches a query).

#include <string>
#include <string_view>

namespace inkleap::cloud {

// Starts libsodium; false when the system offers no randomness.
bool InitSecrets();

// A profile id: 32 lower-case hexadecimal digits (128 random bits).
std::string NewProfileId();
bool IsProfileId(std::string_view text);

// A session token: 43 URL-safe base64 characters (256 random bits). Only its hash is stored.
std::string NewSessionToken();
bool IsSessionToken(std::string_view text);
// SHA-256 of the token, hexadecimal.
std::string TokenHash(std::string_view token);

// An invite code: 8 characters from an alphabet without look-alikes (0/O, 1/I/L).
std::string NewInviteCode();
bool IsInviteCode(std::string_view text);

}  // namespace inkleap::cloud
