#pragma once
// The desktop window: an SDL window with a hardware renderer (vsync) when the machine has one,
// SDL's software renderer otherwise. High-DPI aware: the target size is in drawable pixels, which
// may exceed the window's size in screen coordinates.

#include <memory>
#include <string>

#include "platform/core/Result.h"
#include "platform/render/RenderBackend.h"

namespace inkleap {

// How the window opens.
struct WindowOptions {
  std::string title = "Inkleap";
  int width = 540;   // screen coordinates; portrait by default
  int height = 960;
  bool vsync = true;
  bool software = false;  // skip the hardware renderer
};

class SdlWindowBackend final : public RenderBackend {
 public:
  // Opens the window. Without a display the error says so in one line, pointing at --headless;
  // the caller shows it.
  static Result<std::unique_ptr<SdlWindowBackend>> Create(const WindowOptions& options = {});
  ~SdlWindowBackend() override;
  SdlWindowBackend(const SdlWindowBackend&) = delete;
  SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

  // Drawable size in pixels; its aspect ratio is what the camera and canvas fit to.
  Vec2 TargetSize() const override;
  TextureStore& Textures() override;
  // Draws the list and shows it (waiting for vsync when on).
  void Present(const DrawList& list, Color clear) override;

  // Writes the next presented frame, as drawn, to a PNG file (a failure is logged).
  void RequestScreenshot(std::string path);

  // Switches between a window and desktop fullscreen (F11).
  void ToggleFullscreen();
  bool Fullscreen() const;
  // True when a hardware renderer draws.
  bool Accelerated() const;
  // The SDL renderer's name ("opengl", "software" ...), for the log.
  std::string RendererName() const;

 private:
  struct Impl;
  explicit SdlWindowBackend(std::unique_ptr<Impl> impl);
  void SaveScreenshot();
  std::unique_ptr<Impl> impl_;
};

}  // namespace inkleap
