/*
 * Turns passwords into Argon2id strings and checks them through libsodium. The chosen cost matters
 * only when hashing: verification reads salt and limits from the stored string, so hashes made at
 * different costs can be checked side by side.
 */
#include "Passwords.h"

#include <sodium.h>

#include <mutex>

#include "Secrets.h"

namespace inkleap::cloud {
namespace {

struct Limits {
  unsigned long long ops;
  size_t memory;
};

Limits LimitsOf(PasswordCost cost) {
  switch (cost) {
    case PasswordCost::Moderate: return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
    case PasswordCost::Test: return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
    // Interactive leaves the switch for the final return, which gives every path a result.
    case PasswordCost::Interactive: break;
  }
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

}  // namespace

std::optional<PasswordCost> ParsePasswordCost(std::string_view text) {
  if (text == "interactive") return PasswordCost::Interactive;
  if (text == "moderate") return PasswordCost::Moderate;
  if (text == "test") return PasswordCost::Test;
  return std::nullopt;
}

std::optional<std::string> HashPassword(std::string_view password, PasswordCost cost) {
  const Limits limits = LimitsOf(cost);
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, password.data(), password.size(), limits.ops, limits.memory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    // libsodium reports failure here when it cannot get the memory the limits ask for.
    return std::nullopt;
  }
  return std::string(out);
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

const std::string& DecoyHash(PasswordCost cost) {
  static std::once_flag once;
  static std::string decoy;
  // Hashing is slow, so it is done once; threads arriving together wait for the first to finish.
  std::call_once(once, [cost] { decoy = HashPassword(NewSessionToken(), cost).value_or(""); });
  return decoy;
}

}  // namespace inkleap::cloud
