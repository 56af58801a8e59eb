/*
 * Settles who draws the window by rules tried in order, where the first match wins: the explicit
 * request, then the environment variables, then on Linux the device nodes. What no rule settles
 * comes back as a probe, and the caller then tries a renderer and passes its OpenGL name to
 * IsSoftwareGl.
 */
#include "platform/render/PresenterChoice_internal.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace inkleap {

namespace {

std::string Lowered(std::string text) {
  // Taken as unsigned char because tolower is undefined for negative values, which bytes above 127
  // can be as plain char.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// An unset variable and an empty one look the same to the caller.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// A device node of a GPU driver: a DRM render node, or the NVIDIA driver's own.
bool HasGpuDevice() {
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
  // With an error code, a missing directory gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace

bool IsSoftwareGl(const std::string& glRenderer) {
  const std::string name = Lowered(glRenderer);
  // Found anywhere in the lowered name, so new entries must be in lower case.
  for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"}) {
    if (name.find(soft) != std::string::npos) return true;
  }
  return false;
}

PresenterVerdict ChoosePresenter(RendererChoice asked) {
  using Kind = PresenterVerdict::Kind;
  if (asked == RendererChoice::hardware) return {Kind::hardware, "asked for with --renderer hardware"};
  if (asked == RendererChoice::software) return {Kind::software, "asked for with --renderer software"};
  const std::string driver = Lowered(Env("SDL_RENDER_DRIVER"));
  if (driver == "software") return {Kind::software, "SDL_RENDER_DRIVER is software"};
  // A driver named here skips the probe.
  if (!driver.empty()) return {Kind::hardware, "SDL_RENDER_DRIVER is " + driver};
  const std::string forced = Env("LIBGL_ALWAYS_SOFTWARE");
  // "0" and "false" in any casing leave the decision to the later rules; "1" forces software.
  if (!forced.empty() && forced != "0" && Lowered(forced) != "false") {
    return {Kind::software, "LIBGL_ALWAYS_SOFTWARE makes OpenGL software"};
  }
  const std::string gallium = Lowered(Env("GALLIUM_DRIVER"));
  if (gallium == "llvmpipe" || gallium == "softpipe" || gallium == "swr") {
    return {Kind::software, "GALLIUM_DRIVER makes OpenGL " + gallium};
  }
#if defined(__linux__)
  if (!HasGpuDevice()) return {Kind::software, "no GPU device (/dev/dri has no render node)"};
#endif
  return {Kind::probe, ""};
}

}  // namespace inkleap
