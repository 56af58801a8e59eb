#pragma once
// Which way the window shows frames. A real GPU draws them through SDL's hardware renderer. A
// software OpenGL (llvmpipe, softpipe, swrast) only looks accelerated: it spends far more CPU and
// memory than our own rasterizer, so without a GPU the game draws with that and copies the changed
// boxes into the window's surface, and no OpenGL context is made at all.

#include <string>

#include "platform/render/RendererChoice.h"

namespace inkleap {

struct PresenterVerdict {
  // Undecided: the machine may have a GPU; the hardware renderer is tried and its OpenGL
  // renderer's name decides.
  enum class Kind { hardware, software, probe } kind = Kind::probe;
  std::string reason;
};

// Decides from what the machine shows without opening any OpenGL: the request, the environment
// (SDL_RENDER_DRIVER, LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER) and whether a GPU device exists.
PresenterVerdict ChoosePresenter(RendererChoice asked);

// Whether an OpenGL renderer string ("llvmpipe (LLVM 15.0.6, 256 bits)") names a software one.
bool IsSoftwareGl(const std::string& glRenderer);

}  // namespace inkleap
