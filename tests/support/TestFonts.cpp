#include "support/TestFonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/text/FontFinder.h"

namespace inkleap {

namespace {

std::unique_ptr<FontLibrary>& SharedFonts() {
  static std::unique_ptr<FontLibrary> fonts;
  return fonts;
}

// Closes the fonts and fontconfig's caches after the last test, so leak checks see only our own memory.
class FontEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    SharedFonts().reset();
    ReleaseFontconfig();
  }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new FontEnvironment);

}  // namespace

FontLibrary& TestFonts() {
  std::unique_ptr<FontLibrary>& fonts = SharedFonts();
  if (!fonts) {
    Result<std::unique_ptr<FontLibrary>> created = FontLibrary::Create();
    if (!created) {
      ADD_FAILURE() << "no fonts: " << created.ErrorMessage();
      std::abort();
    }
    fonts = std::move(created.Value());
  }
  return *fonts;
}

}  // namespace inkleap
