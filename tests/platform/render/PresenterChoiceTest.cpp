// How the window decides between the GPU and our own rasterizer before it opens any OpenGL.

#include "platform/render/PresenterChoice_internal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace inkleap {
namespace {

using Kind = PresenterVerdict::Kind;

// Sets an environment variable for the test's length, restoring it after.
class ScopedEnv {
 public:
  // A null `value` removes the variable. The old value is copied into a string before setenv or
  // unsetenv runs, since the pointer from getenv may not survive them. `name` is kept as a bare
  // pointer and has to outlive the object, as the literals used here do.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty means the variable was not set at all, which differs from set to an empty string, so the
  // destructor removes it in that case.
  std::optional<std::string> old_;
};

TEST(PresenterChoice, TheCommandLineAndTheEnvironmentDecideFirst) {
  struct Case {
    RendererChoice asked;
    const char* renderDriver;
    const char* alwaysSoftware;
    const char* gallium;
    Kind expected;
  };
  const std::vector<Case> cases = {
      {RendererChoice::hardware, "software", "1", "llvmpipe", Kind::hardware},  // the flag wins
      {RendererChoice::software, "opengl", nullptr, nullptr, Kind::software},
      {RendererChoice::automatic, "software", nullptr, nullptr, Kind::software},
      {RendererChoice::automatic, "opengles2", "1", nullptr, Kind::hardware},  // asked for by name
      {RendererChoice::automatic, nullptr, "1", nullptr, Kind::software},
      {RendererChoice::automatic, nullptr, "true", nullptr, Kind::software},
      {RendererChoice::automatic, nullptr, nullptr, "llvmpipe", Kind::software},
      {RendererChoice::automatic, nullptr, nullptr, "softpipe", Kind::software},
  };
  for (const Case& c : cases) {
    // All three variables are set or removed for every case, so the settings of the machine
    // running the test cannot change the outcome. They are restored at the end of each pass.
    ScopedEnv driver("SDL_RENDER_DRIVER", c.renderDriver);
    ScopedEnv software("LIBGL_ALWAYS_SOFTWARE", c.alwaysSoftware);
    ScopedEnv gallium("GALLIUM_DRIVER", c.gallium);
    const PresenterVerdict verdict = ChoosePresenter(c.asked);
    EXPECT_EQ(verdict.kind, c.expected) << verdict.reason;
    EXPECT_FALSE(verdict.reason.empty());
  }
}

TEST(PresenterChoice, SoftwareOpenGlIsToldByItsRendererName) {
  for (const char* soft : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast", "Software Rasterizer"}) {
    EXPECT_TRUE(IsSoftwareGl(soft)) << soft;
  }
  // The Radeon name contains "LLVM" too, so that word alone must not count as software. An empty
  // name also counts as not software.
  for (const char* gpu : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
                          "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", ""}) {
    EXPECT_FALSE(IsSoftwareGl(gpu)) << gpu;
  }
}

}  // namespace
}  // namespace inkleap
