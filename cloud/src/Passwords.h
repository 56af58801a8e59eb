#pragma once
// Passwords are kept only as libsodium Argon2id strings (salt and cost inside), never in the clear.

#include <optional>
#include <string>
#include <string_view>

namespace inkleap::cloud {

// How much work one hash costs: interactive (libsodium's interactive limits: 64 MiB, 2 passes,
// the default), moderate (256 MiB, 3 passes), or test (the library's minimum: for test runs
// only, which create hundreds of accounts).
enum class PasswordCost { Interactive, Moderate, Test };

std::optional<PasswordCost> ParsePasswordCost(std::string_view text);

// The Argon2id string of `password`; nullopt when the machine lacks the memory for it.
std::optional<std::string> HashPassword(std::string_view password, PasswordCost cost);
// Whether `password` matches `hash` (in constant time).
bool VerifyPassword(const std::string& hash, std::string_view password);
// A hash of a random password, verified against when the name is unknown, so an unknown name
// takes as long to refuse as a wrong password.
const std::string& DecoyHash(PasswordCost cost);

}  // namespace inkleap::cloud
