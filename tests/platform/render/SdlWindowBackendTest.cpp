#include "platform/render/SdlWindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/render/Tessellator.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace inkleap {
namespace {

// Sets an environment variable (or removes it) for the length of a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SdlWindowBackend, WithoutDisplayFailsWithOneClearLine) {
  const ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  const ScopedEnv display("DISPLAY", nullptr);
  const auto window = SdlWindowBackend::Create();
  ASSERT_FALSE(window.Ok());
  const std::string& message = window.ErrorMessage();
  EXPECT_NE(message.find("no display"), std::string::npos) << message;
  EXPECT_NE(message.find("--headless"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

// Opens a real window where there is a display (a desktop, or Xvfb).
TEST(SdlWindowBackend, OpensPortraitWindowAndPresents) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    GTEST_SKIP() << "no display";
  }
#if defined(__SANITIZE_ADDRESS__)
  // The system libraries SDL loads for a window (D-Bus, the X11 client) keep about a kilobyte for
  // good. They are built without frame pointers, so LeakSanitizer cannot see their frames to
  // suppress them by name; this test alone opens a window, so it alone looks away.
  __lsan::ScopedDisabler systemLibrariesLeak;
#endif
  auto window = SdlWindowBackend::Create();
  ASSERT_TRUE(window.Ok()) << window.ErrorMessage();
  SdlWindowBackend& backend = *window.Value();
  const Vec2 size = backend.TargetSize();
  EXPECT_GE(size.x, 540.0f);
  EXPECT_NEAR(size.x / size.y, 540.0f / 960.0f, 0.01f);
  const uint8_t white[4] = {255, 255, 255, 255};
  const TextureId texture = backend.Textures().CreateTexture(1, 1, white);
  EXPECT_EQ(backend.Textures().TextureSize(texture), (Vec2{1, 1}));
  DrawList list;
  Tessellator tess(list);
  tess.FillCircle({270, 480}, 100, {1, 0, 0, 1});
  tess.Image(texture, {10, 10, 50, 50}, {0, 0, 1, 1}, Color::White());
  backend.Present(list, Color::White());
  EXPECT_FALSE(backend.RendererName().empty());
}

}  // namespace
}  // namespace inkleap
