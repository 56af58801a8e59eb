#pragma once
// UTF-8 decoding for text layout: the game's strings are UTF-8 ("é", "—"), fonts want code points.

#include <cstddef>
#include <string_view>

namespace inkleap {

// Shown for bytes that are not valid UTF-8.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Decodes the code point starting at text[pos] and moves pos past it. Malformed, overlong or truncated
// sequences and surrogates give REPLACEMENT_CHARACTER and consume one byte, so decoding always advances.
char32_t NextCodepoint(std::string_view text, size_t& pos);

}  // namespace inkleap
