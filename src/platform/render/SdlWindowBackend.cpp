/*
 * Opens an SDL window and shows draw lists in it, through a GPU canvas or a software canvas
 * depending on the renderer SDL provides. Create makes that choice, and from then on exactly one
 * of the two canvases exists, holding the textures and drawing the frames. RequestScreenshot only
 * stores a path; the next Present that draws a frame saves it before showing it.
 */
#include "platform/render/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/PngFile.h"
#include "platform/render/SdlCanvas_internal.h"
#include "platform/render/SoftwareCanvas_internal.h"

namespace inkleap {

// With a hardware renderer the GPU draws the list (SdlCanvas). Without one, our own rasterizer
// draws it into memory (SoftwareCanvas: SDL's software geometry snaps corners to whole pixels and
// loses the anti-aliasing) and the frame is shown as one streamed texture.
struct SdlWindowBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlCanvas> gpu;
  std::unique_ptr<SoftwareCanvas> cpu;
  SDL_Texture* frame = nullptr;  // the software canvas's pixels, shown each frame
  bool accelerated = false;
  std::string screenshotPath;  // written at the next Present when set

  TextureStore& Store() { return gpu ? static_cast<TextureStore&>(*gpu) : *cpu; }

  ~Impl() {
    // Textures must go before their renderer, and the renderer before its window. Left to
    // automatic member destruction, the canvas would free its textures after this body had already
    // destroyed the renderer.
    gpu.reset();
    if (frame != nullptr) SDL_DestroyTexture(frame);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Result<std::unique_ptr<SdlWindowBackend>> SdlWindowBackend::Create(const WindowOptions& options) {
  static constexpr const char* HEADLESS_HINT = "; --headless runs the game without a window";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return Error{std::string("no display to open a window on (") + SDL_GetError() + ")" + HEADLESS_HINT};
  }
  // Without a display SDL falls back to its invisible "offscreen" or "dummy" driver; a window
  // nobody can see is no window, unless someone asked for that driver by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  // With SDL_VIDEODRIVER=dummy the names match and the window is allowed; the same driver chosen
  // with the variable unset is an error.
  if ((driver == "offscreen" || driver == "dummy") && (requested == nullptr || driver != requested)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Error{std::string("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)") + HEADLESS_HINT};
  }
  // From here on Impl's destructor shuts the video subsystem down, so the error returns below need
  // no cleanup of their own, unlike the one above.
  auto impl = std::make_unique<Impl>();
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (impl->window == nullptr) {
    return Error{std::string("cannot open a window (") + SDL_GetError() + ")" + HEADLESS_HINT};
  }
  if (!options.software) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : Uint32{0});
    impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
  }
  // Reached both when software was requested and when no hardware renderer could be created.
  if (impl->renderer == nullptr) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (impl->renderer == nullptr) {
    return Error{std::string("cannot draw into the window (") + SDL_GetError() + ")" + HEADLESS_HINT};
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl->renderer, &info);
  // Asks the renderer what it really is, since this decides which canvas is made.
  impl->accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  if (impl->accelerated) {
    impl->gpu = std::make_unique<SdlCanvas>(impl->renderer);
  } else {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl->renderer, &w, &h);
    // The canvas gets at least one pixel each way even if the output size is zero; Present resizes
    // it once there is a real size.
    impl->cpu = std::make_unique<SoftwareCanvas>(std::max(w, 1), std::max(h, 1));
  }
  return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(std::move(impl)));
}

SdlWindowBackend::SdlWindowBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlWindowBackend::~SdlWindowBackend() = default;

Vec2 SdlWindowBackend::TargetSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

TextureStore& SdlWindowBackend::Textures() { return impl_->Store(); }

void SdlWindowBackend::Present(const DrawList& list, Color clear) {
  if (impl_->gpu) {
    impl_->gpu->Draw(list, clear);
    // Must come before presenting, after which SDL no longer guarantees the contents of the back
    // buffer.
    if (!impl_->screenshotPath.empty()) SaveScreenshot();
    SDL_RenderPresent(impl_->renderer);
    return;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  // Leaving before the screenshot check keeps a request pending until a frame is drawn.
  if (w <= 0 || h <= 0) return;  // minimised
  SoftwareCanvas& canvas = *impl_->cpu;
  // Canvas and streaming texture must both match the output size, because the upload below reads h
  // rows of w * 4 bytes from the canvas. The null test covers the first frame and also retries
  // after a failed texture creation.
  if (canvas.Width() != w || canvas.Height() != h || impl_->frame == nullptr) {
    canvas.Resize(w, h);
    if (impl_->frame != nullptr) SDL_DestroyTexture(impl_->frame);
    impl_->frame = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (impl_->frame == nullptr) return;
    // The frame replaces the whole output, so its alpha must not mix it with what was there
    // before.
    SDL_SetTextureBlendMode(impl_->frame, SDL_BLENDMODE_NONE);
  }
  canvas.Draw(list, clear);
  if (!impl_->screenshotPath.empty()) SaveScreenshot();
  SDL_UpdateTexture(impl_->frame, nullptr, canvas.Pixels(), w * 4);
  SDL_RenderCopy(impl_->renderer, impl_->frame, nullptr, nullptr);
  SDL_RenderPresent(impl_->renderer);
}

void SdlWindowBackend::RequestScreenshot(std::string path) { impl_->screenshotPath = std::move(path); }

void SdlWindowBackend::SaveScreenshot() {
  // Taking the path first makes the request one-shot, even when reading the window fails. The
  // explicit clear is needed because a moved-from string has an unspecified value.
  const std::string path = std::move(impl_->screenshotPath);
  impl_->screenshotPath.clear();
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (impl_->cpu) {
    w = impl_->cpu->Width();
    h = impl_->cpu->Height();
    impl_->cpu->CopyStraight(rgba);
  } else {
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
      DebugLog(std::string("render: cannot read the window for a screenshot: ") + SDL_GetError());
      return;
    }
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
  }
  (void)WritePngFile(path, w, h, rgba.data(), w * 4);  // logs its own failure
}

void SdlWindowBackend::ToggleFullscreen() {
  SDL_SetWindowFullscreen(impl_->window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindowBackend::Fullscreen() const {
  // The desktop flag includes SDL's plain fullscreen bit, so testing for any overlap reports
  // either kind of fullscreen.
  return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlWindowBackend::Accelerated() const { return impl_->accelerated; }

std::string SdlWindowBackend::RendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl_->renderer, &info);
  return info.name != nullptr ? info.name : "unknown";
}

}  // namespace inkleap
