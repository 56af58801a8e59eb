#pragma once
// The desktop window. With a real GPU, SDL's hardware renderer draws each changed frame (vsync);
// otherwise (no GPU, or an OpenGL that is software underneath) our own rasterizer redraws the
// changed boxes and only those are copied into the window's surface, with no OpenGL at all. An
// unchanged frame is neither drawn nor shown; a resize, an expose or fullscreen redraws it all.
// High-DPI aware: the target size is in drawable pixels, which may exceed the window's size in
// screen coordinates.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Result.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RendererChoice.h"

namespace inkleap {

// How the window opens.
struct WindowOptions {
  std::string title = "Inkleap";
  int width = 540;   // screen coordinates; portrait by default
  int height = 960;
  // Where the window's top-left corner goes, screen coordinates; centred when absent or when no
  // display shows that point.
  std::optional<Vec2> position;
  bool vsync = true;
  // Who draws: chosen for the machine, or forced (--renderer hardware|software).
  RendererChoice renderer = RendererChoice::automatic;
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
  // Draws the list in full and shows it (waiting for vsync when on).
  void Present(const DrawList& list, Color clear) override;
  // Draws and shows only what changed since the last frame; false when nothing did.
  bool PresentChanges(DrawList& list, Color clear) override;

  // Writes the next presented frame, as drawn, to a PNG file (a failure is logged).
  void RequestScreenshot(std::string path);

  // Switches between a window and desktop fullscreen (F11).
  void ToggleFullscreen();
  bool Fullscreen() const;
  // The window's place and size in screen coordinates (as a player left them, to open there next
  // time); nothing while it is fullscreen, minimised or maximised.
  std::optional<Rect> Placement() const;
  // True when a hardware renderer draws.
  bool Accelerated() const;
  // What draws ("opengl", "software" ...), for the log.
  std::string RendererName() const;
  // Why that presenter was chosen, as logged when the window opened.
  const std::string& PresenterReason() const;

 private:
  struct Impl;
  explicit SdlWindowBackend(std::unique_ptr<Impl> impl);
  void SaveScreenshot();
  bool PresentSurface(DrawList& list, Color clear, bool onlyChanges);
  std::unique_ptr<Impl> impl_;
};

}  // namespace inkleap
