/*
 * Opens the window and shows frames in it by one of two paths fixed in Create: an SDL hardware
 * renderer, or the rasterizer in memory with changed boxes copied to the window surface. Present
 * and PresentChanges both end in PresentChanges, which hands over to PresentSurface on the
 * software path. Each path remembers its last frame to skip unchanged ones, and redrawAll
 * overrides that when the window's picture may be lost. A requested screenshot waits in
 * screenshotPath until a frame is drawn, and SaveScreenshot consumes it.
 */
#include "platform/render/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/FrameDiff_internal.h"
#include "platform/render/IncrementalCanvas_internal.h"
#include "platform/render/PngFile.h"
#include "platform/render/PresenterChoice_internal.h"
#include "platform/render/SdlCanvas_internal.h"
#include "platform/render/SoftwareCanvas_internal.h"

namespace inkleap {

namespace {

// The OpenGL renderer string of the current context, when an OpenGL renderer drew.
std::string CurrentGlRenderer() {
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
  // Looked up at run time through SDL, so OpenGL need not be linked. The string can be read only
  // while a context is current, hence the call in Create directly after the renderer is made.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return "";
  const unsigned char* name = getString(GL_RENDERER_NAME);
  return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

// Copies a box of premultiplied RGBA pixels, opaque, into a surface of another layout.
void CopyBox(const uint32_t* pixels, int stride, const PixelBox& box, SDL_Surface* surface) {
  // x1 and y1 are exclusive. Nothing is clipped here: the caller must pass a box that lies inside
  // both the pixels and the surface.
  const int w = box.x1 - box.x0;
  const uint32_t format = surface->format->format;
  for (int y = box.y0; y < box.y1; ++y) {
    const uint32_t* in = pixels + static_cast<size_t>(y) * static_cast<size_t>(stride) + box.x0;
    // The surface pitch counts bytes and may include padding, while stride counts pixels.
    auto* out = reinterpret_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch + box.x0 * 4;
    if (format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_XBGR8888) {
      std::memcpy(out, in, static_cast<size_t>(w) * 4);
    } else if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888) {
      // Bytes R, G, B, A in memory to B, G, R, A.
      auto* words = reinterpret_cast<uint32_t*>(out);
      for (int x = 0; x < w; ++x) {
        const uint32_t p = in[x];
        // Swaps red and blue and forces alpha to 255: 0x80112233 becomes 0xff332211.
        words[x] = 0xff000000u | ((p & 0xffu) << 16) | (p & 0xff00u) | ((p >> 16) & 0xffu);
      }
    } else {
      SDL_ConvertPixels(w, 1, SDL_PIXELFORMAT_RGBA32, in, w * 4, format, out, surface->pitch);
    }
  }
}

// The point lies on one of the displays (a place remembered on a display since unplugged does not).
bool OnSomeDisplay(Vec2 point) {
  // On failure the count is negative, the loop does not run and the answer is false, so Create
  // centres the window.
  const int displays = SDL_GetNumVideoDisplays();
  for (int d = 0; d < displays; ++d) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(d, &bounds) != 0) continue;
    const SDL_Point p{static_cast<int>(point.x), static_cast<int>(point.y)};
    // The right and bottom edges are outside: on a display 1920 wide at 0, x 1919 is on it and
    // 1920 is not.
    if (SDL_PointInRect(&p, &bounds)) return true;
  }
  return false;
}

}  // namespace

// With a hardware renderer the GPU draws the list (SdlCanvas). Without one our own rasterizer
// draws it into memory (SoftwareCanvas: SDL's software geometry snaps corners to whole pixels and
// loses the anti-aliasing) and the changed boxes are copied to the window's surface.
struct SdlWindowBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;  // hardware only
  // After a successful Create either gpu is set, or cpu and frames are; the other methods choose
  // their path by that.
  std::unique_ptr<SdlCanvas> gpu;
  std::unique_ptr<SoftwareCanvas> cpu;
  std::unique_ptr<IncrementalCanvas> frames;  // over cpu
  DrawList lastGpuFrame;  // what the GPU showed last, to skip unchanged frames
  Color lastGpuClear{};
  FrameDiff diff;
  Damage damage;
  std::vector<SDL_Rect> rects;
  // Kept only to compare addresses; the surface belongs to SDL and must not be freed or read
  // through this pointer.
  SDL_Surface* lastSurface = nullptr;  // a new surface holds nothing yet
  bool redrawAll = true;  // the window lost or changed its picture
  std::string reason;
  std::string screenshotPath;  // written at the next Present when set

  TextureStore& Store() { return gpu ? static_cast<TextureStore&>(*gpu) : *cpu; }

  // Window events that spoil what is shown: the next frame is drawn in full.
  static int WatchWindow(void* self, SDL_Event* event) {
    auto* impl = static_cast<Impl*>(self);
    // The watch sees events of the whole application, so those of other windows are left out.
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(impl->window)) return 0;
    switch (event->window.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
        impl->redrawAll = true;
        break;
      default:
        break;
    }
    return 0;
  }

  // The order matters. The watch goes first, since destroying the window can raise events that
  // would reach a dying Impl. The textures in gpu must go before their renderer, the renderer
  // before the window, and the video subsystem last. The null checks let this clean up after a
  // Create that gave up halfway.
  ~Impl() {
    if (window != nullptr) SDL_DelEventWatch(WatchWindow, this);
    gpu.reset();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Result<std::unique_ptr<SdlWindowBackend>> SdlWindowBackend::Create(const WindowOptions& options) {
  static constexpr const char* HEADLESS_HINT = "; --headless runs the game without a window";
  // The window surface is XShm (or the platform's own) memory, never a texture of a renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return Error{std::string("no display to open a window on (") + SDL_GetError() + ")" + HEADLESS_HINT};
  }
  // Without a display SDL falls back to its invisible "offscreen" or "dummy" driver; a window
  // nobody can see is no window, unless someone asked for that driver by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (requested == nullptr || driver != requested)) {
    // Undone by hand because no Impl exists yet; from the next step on, its destructor does this
    // on each early return.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Error{std::string("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)") + HEADLESS_HINT};
  }
  auto impl = std::make_unique<Impl>();
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  if (options.position && OnSomeDisplay(*options.position)) {
    x = static_cast<int>(options.position->x);
    y = static_cast<int>(options.position->y);
  }
  impl->window = SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (impl->window == nullptr) {
    return Error{std::string("cannot open a window (") + SDL_GetError() + ")" + HEADLESS_HINT};
  }
  // SDL keeps this raw pointer, so the Impl must stay at its address. Moving the unique_ptr into
  // the backend does not move the object.
  SDL_AddEventWatch(Impl::WatchWindow, impl.get());

  PresenterVerdict verdict = ChoosePresenter(options.renderer);
  // A probe and a forced hardware choice both try the renderer. Only the probe is turned down for
  // a software OpenGL, but both fall back to software when no accelerated renderer can be made.
  if (verdict.kind != PresenterVerdict::Kind::software) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : Uint32{0});
    impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
    // Zeroed, so that after a failed creation the name reads as empty and no flag is set.
    SDL_RendererInfo info{};
    if (impl->renderer != nullptr) SDL_GetRendererInfo(impl->renderer, &info);
    const std::string name = info.name != nullptr ? info.name : "";
    // The prefix also covers SDL's OpenGL ES renderers, such as "opengles2".
    const std::string gl = name.starts_with("opengl") ? CurrentGlRenderer() : "";
    if (impl->renderer == nullptr || (info.flags & SDL_RENDERER_ACCELERATED) == 0) {
      verdict = {PresenterVerdict::Kind::software, std::string("no hardware renderer (") + SDL_GetError() + ")"};
    } else if (verdict.kind == PresenterVerdict::Kind::probe && IsSoftwareGl(gl)) {
      verdict = {PresenterVerdict::Kind::software, "OpenGL is software (" + gl + ")"};
    } else if (verdict.kind == PresenterVerdict::Kind::probe) {
      verdict = {PresenterVerdict::Kind::hardware, "a GPU draws (" + (gl.empty() ? name : gl) + ")"};
    }
    if (verdict.kind == PresenterVerdict::Kind::software && impl->renderer != nullptr) {
      // SDL does not allow a window surface together with a renderer on the same window, so the
      // turned-down renderer must be gone before SDL_GetWindowSurface below.
      SDL_DestroyRenderer(impl->renderer);
      impl->renderer = nullptr;
    }
  }
  impl->reason = verdict.reason;
  if (impl->renderer != nullptr) {
    impl->gpu = std::make_unique<SdlCanvas>(impl->renderer);
    DebugLog("render: hardware renderer " + std::string(SDL_GetCurrentVideoDriver()) + ": " + impl->reason);
  } else {
    SDL_Surface* surface = SDL_GetWindowSurface(impl->window);
    if (surface == nullptr) {
      return Error{std::string("cannot draw into the window (") + SDL_GetError() + ")" + HEADLESS_HINT};
    }
    // At least 1 x 1, so the canvas has a valid size even if the surface is empty; PresentSurface
    // resizes it to match later.
    impl->cpu = std::make_unique<SoftwareCanvas>(std::max(surface->w, 1), std::max(surface->h, 1));
    impl->frames = std::make_unique<IncrementalCanvas>(*impl->cpu);
    DebugLog("render: our rasterizer into the window surface: " + impl->reason);
  }
  return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(std::move(impl)));
}

SdlWindowBackend::SdlWindowBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlWindowBackend::~SdlWindowBackend() = default;

Vec2 SdlWindowBackend::TargetSize() const {
  int w = 0, h = 0;
  // Both calls give pixels, which on a high-DPI display can be more than the window's size in
  // screen units.
  if (impl_->renderer != nullptr) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  else SDL_GetWindowSizeInPixels(impl_->window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

TextureStore& SdlWindowBackend::Textures() { return impl_->Store(); }

void SdlWindowBackend::Present(const DrawList& list, Color clear) {
  // PresentChanges may swap the list's contents away, which a const list must not suffer. Setting
  // redrawAll then makes it draw in full.
  DrawList copy = list;
  impl_->redrawAll = true;
  (void)PresentChanges(copy, clear);
}

bool SdlWindowBackend::PresentChanges(DrawList& list, Color clear) {
  Impl& impl = *impl_;
  if (impl.cpu) return PresentSurface(list, clear, true);
  // The GPU redraws a changed frame in full; an unchanged one is not drawn at all.
  if (!impl.redrawAll && impl.screenshotPath.empty() && clear == impl.lastGpuClear) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl.renderer, &w, &h);
    impl.diff.Compare(impl.lastGpuFrame, list, impl.gpu->Changes(), {0, 0, w, h}, impl.damage);
    // Leaves before Forget, so texture changes are forgotten only once a frame has been drawn with
    // them.
    if (impl.damage.Unchanged()) return false;
  }
  impl.gpu->Draw(list, clear);
  impl.gpu->Changes().Forget();
  // Must come before SDL_RenderPresent, after which the contents of the back buffer are undefined.
  if (!impl.screenshotPath.empty()) SaveScreenshot();
  SDL_RenderPresent(impl.renderer);
  // Keeps this frame for the next comparison without copying it; the caller gets the older list
  // back.
  std::swap(impl.lastGpuFrame, list);
  impl.lastGpuClear = clear;
  impl.redrawAll = false;
  return true;
}

bool SdlWindowBackend::PresentSurface(DrawList& list, Color clear, bool onlyChanges) {
  Impl& impl = *impl_;
  SDL_Surface* surface = SDL_GetWindowSurface(impl.window);  // made anew after a resize
  // redrawAll and a waiting screenshot stay set, so they take effect at the first frame that has a
  // surface again.
  if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return false;  // minimised
  SoftwareCanvas& canvas = *impl.cpu;
  if (canvas.Width() != surface->w || canvas.Height() != surface->h) {
    canvas.Resize(surface->w, surface->h);
    impl.redrawAll = true;
  }
  if (surface != impl.lastSurface) impl.redrawAll = true;
  impl.lastSurface = surface;
  // Has to precede Draw, which then reports the frame as full damage and so gets all of it copied
  // to the surface.
  if (impl.redrawAll || !onlyChanges || !impl.screenshotPath.empty()) impl.frames->RedrawAll();
  const Damage& damage = impl.frames->Draw(list, clear);
  impl.redrawAll = false;
  // Reads the canvas, not the window, so it need not wait for the copy below.
  if (!impl.screenshotPath.empty()) SaveScreenshot();
  if (damage.Unchanged()) return false;
  const PixelBox whole{0, 0, canvas.Width(), canvas.Height()};
  impl.rects.clear();
  // The pixels of such a surface may be touched only between the lock and the unlock.
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const auto* pixels = reinterpret_cast<const uint32_t*>(canvas.Pixels());
  auto copy = [&](const PixelBox& box) {
    CopyBox(pixels, canvas.Width(), box, surface);
    impl.rects.push_back({box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
  };
  if (damage.full) {
    copy(whole);
  } else {
    // Cut to the canvas because CopyBox writes wherever the box says, and a box reaching past an
    // edge would write outside the surface.
    for (const PixelBox& box : damage.boxes) copy(box.Intersected(whole));
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // Takes the same boxes that were copied, so the rest of the window keeps its picture; a full
  // frame passes a single rectangle.
  SDL_UpdateWindowSurfaceRects(impl.window, impl.rects.data(), static_cast<int>(impl.rects.size()));
  return true;
}

void SdlWindowBackend::RequestScreenshot(std::string path) { impl_->screenshotPath = std::move(path); }

void SdlWindowBackend::SaveScreenshot() {
  const std::string path = std::move(impl_->screenshotPath);
  // An empty path means no request, and a moved-from string is not sure to be empty. Clearing it
  // before anything can fail also means a failed screenshot is logged once and not tried again at
  // each frame.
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
  if (Result<void> written = WritePngFile(path, w, h, rgba.data(), w * 4); !written) {
    DebugLog("render: " + written.ErrorMessage());
  }
}

void SdlWindowBackend::ToggleFullscreen() {
  SDL_SetWindowFullscreen(impl_->window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  impl_->redrawAll = true;
}

bool SdlWindowBackend::Fullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so a nonzero result
  // covers both kinds of fullscreen.
  return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::optional<Rect> SdlWindowBackend::Placement() const {
  const Uint32 flags = SDL_GetWindowFlags(impl_->window);
  // In these states the position and size are not those of the normal window, so there is nothing
  // worth remembering.
  if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) {
    return std::nullopt;
  }
  int x = 0, y = 0, w = 0, h = 0;
  // Screen units, not pixels: the same units in which Create places and sizes the window, so the
  // result can be fed back to it.
  SDL_GetWindowPosition(impl_->window, &x, &y);
  SDL_GetWindowSize(impl_->window, &w, &h);
  return Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

bool SdlWindowBackend::Accelerated() const { return impl_->gpu != nullptr; }

std::string SdlWindowBackend::RendererName() const {
  if (impl_->renderer == nullptr) return "software";
  // Zeroed, so a failed query leaves the name null and gives "unknown".
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl_->renderer, &info);
  return info.name != nullptr ? info.name : "unknown";
}

const std::string& SdlWindowBackend::PresenterReason() const { return impl_->reason; }

}  // namespace inkleap
