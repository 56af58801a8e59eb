/*
 * Loads an SVG through librsvg, draws it onto an in-memory Cairo image, then converts that image
 * pixel by pixel into the returned bytes. Load and draw failures both leave through SvgError.
 * Handle, context and surface are released by hand, so a new early return must free whichever are
 * live.
 */
#include "platform/render/SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cassert>
#include <cstring>

namespace inkleap {

namespace {

// Takes ownership of `error`: its text is copied into the message before it is freed, so callers
// must not touch it afterwards.
Error SvgError(const std::string& path, GError* error) {
  std::string message = "icon: cannot draw " + path + ": " + (error != nullptr ? error->message : "unknown error");
  if (error != nullptr) g_error_free(error);
  return Error{std::move(message)};
}

}  // namespace

Result<std::vector<uint8_t>> RasterizeSvgFile(const std::string& path, int width, int height) {
  assert(width > 0 && height > 0 && "raster size must be positive");
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
  if (handle == nullptr) return SvgError(path, error);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // The whole raster is the viewport: librsvg fits the document's viewBox into it, centred.
  const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
  // A successful load leaves `error` null, as GLib requires before it is passed again.
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error) != FALSE;
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!drawn) {
    cairo_surface_destroy(surface);
    return SvgError(path, error);
  }
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(surface);

  // Cairo keeps premultiplied ARGB in native-endian 32-bit words; the stores want straight RGBA bytes.
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo chooses the row stride, so source rows step by it while output rows are packed.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t argb;
      std::memcpy(&argb, data + y * stride + x * 4, 4);
      const uint32_t a = argb >> 24;
      uint8_t* out = rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
      // Zero alpha would divide by zero below.
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives 16384 / 128 = 128. The cap stops
      // a channel above its alpha from wrapping.
      auto unpremultiply = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
      out[0] = unpremultiply((argb >> 16) & 0xff);
      out[1] = unpremultiply((argb >> 8) & 0xff);
      out[2] = unpremultiply(argb & 0xff);
      out[3] = static_cast<uint8_t>(a);
    }
  }
  // `data` points into the surface, so this must follow the loop.
  cairo_surface_destroy(surface);
  return rgba;
}

}  // namespace inkleap
