/*
 * Draws ids, tokens and invite codes from libsodium's random generator and tests whether a text
 * has the shape of one. Each generator and its check share the same constants, so a changed length
 * or alphabet also makes values issued earlier fail the check. InitSecrets must succeed before the
 * generators are used.
 */
#include "Secrets.h"

#include <sodium.h>

#include <algorithm>
#include <array>

namespace inkleap::cloud {
namespace {

constexpr size_t PROFILE_ID_BYTES = 16;
constexpr size_t TOKEN_BYTES = 32;
constexpr size_t TOKEN_CHARS = 43;  // 32 bytes in unpadded base64
// 31 characters, so eight of them allow about 853 billion codes.
constexpr std::string_view CODE_ALPHABET = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
constexpr size_t CODE_CHARS = 8;

std::string Hex(const unsigned char* bytes, size_t size) {
  // sodium_bin2hex also writes a terminating zero, so 16 bytes need 33 characters; the last is
  // then dropped, leaving 32.
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

}  // namespace

// sodium_init returns 1 when it has already run, so repeated calls succeed too.
bool InitSecrets() { return sodium_init() >= 0; }

std::string NewProfileId() {
  std::array<unsigned char, PROFILE_ID_BYTES> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes.data(), bytes.size());
}

bool IsProfileId(std::string_view text) {
  // Upper-case digits are refused, because Hex writes only lower-case ones.
  return text.size() == PROFILE_ID_BYTES * 2 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewSessionToken() {
  std::array<unsigned char, TOKEN_BYTES> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  // The encoded length counts the terminating zero: 44 here, cut to 43 below.
  std::string token(sodium_base64_ENCODED_LEN(TOKEN_BYTES, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
  sodium_bin2base64(token.data(), token.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
  token.resize(TOKEN_CHARS);
  // Wipes the raw bytes in a way the compiler may not drop as a dead store.
  sodium_memzero(bytes.data(), bytes.size());
  return token;
}

bool IsSessionToken(std::string_view text) {
  return text.size() == TOKEN_CHARS && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
         });
}

// Uses no salt, so the same token gives the same hash each time and can be found by it.
std::string TokenHash(std::string_view token) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
  return Hex(digest.data(), digest.size());
}

std::string NewInviteCode() {
  std::string code;
  for (size_t i = 0; i < CODE_CHARS; ++i) {
    // randombytes_uniform avoids the bias a plain remainder would have, as 31 does not divide the
    // generator's range evenly.
    code += CODE_ALPHABET[randombytes_uniform(static_cast<uint32_t>(CODE_ALPHABET.size()))];
  }
  return code;
}

bool IsInviteCode(std::string_view text) {
  return text.size() == CODE_CHARS &&
         std::all_of(text.begin(), text.end(), [](char c) { return CODE_ALPHABET.find(c) != std::string_view::npos; });
}

}  // namespace inkleap::cloud
