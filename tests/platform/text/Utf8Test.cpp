#include <gtest/gtest.h>

#include <string_view>

#include "platform/text/Utf8.h"

namespace inkleap {
namespace {

struct DecodeCase {
  std::string_view bytes;
  char32_t codepoint;
  size_t consumed;
};

TEST(Utf8, DecodesOneCodepointAndAlwaysAdvances) {
  const DecodeCase cases[] = {
      {"a", 'a', 1},
      {"\xC3\xA9", 0xE9, 2},              // é
      {"\xE2\x80\x94", 0x2014, 3},        // em dash
      {"\xF0\x9F\x98\x80", 0x1F600, 4},   // emoji, outside the basic plane
      {"\xFF", REPLACEMENT_CHARACTER, 1},
      {"\x80", REPLACEMENT_CHARACTER, 1},          // stray continuation byte
      {"\xE2\x80", REPLACEMENT_CHARACTER, 1},      // truncated
      {"\xC3" "a", REPLACEMENT_CHARACTER, 1},      // continuation missing
      {"\xC0\xAF", REPLACEMENT_CHARACTER, 1},      // overlong '/'
      {"\xED\xA0\x80", REPLACEMENT_CHARACTER, 1},  // surrogate
      {"\xF4\x90\x80\x80", REPLACEMENT_CHARACTER, 1},  // above U+10FFFF
  };
  for (const DecodeCase& c : cases) {
    size_t pos = 0;
    EXPECT_EQ(NextCodepoint(c.bytes, pos), c.codepoint) << "bytes of length " << c.bytes.size();
    EXPECT_EQ(pos, c.consumed);
  }
}

}  // namespace
}  // namespace inkleap
