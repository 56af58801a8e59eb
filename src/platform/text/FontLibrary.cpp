#include "platform/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/core/Log.h"

namespace inkleap {

namespace {

// Size at which Create opens every file once to check that SDL_ttf can read it.
constexpr int PROBE_PIXEL_SIZE = 16;
constexpr int SLOT_COUNT = 4;

int SlotIndex(FontFace face, bool bold) { return static_cast<int>(face) * 2 + (bold ? 1 : 0); }

// A file mapped read-only into memory: only the pages a font reads (the tables, the outlines of
// the characters drawn) take memory, and they can be dropped and read again at need.
class MappedFile {
 public:
  // The whole file, or null when it cannot be read (or is empty).
  static std::unique_ptr<MappedFile> Open(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    void* address = MAP_FAILED;
    if (fstat(fd, &status) == 0 && status.st_size > 0) {
      address = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    close(fd);
    if (address == MAP_FAILED) return nullptr;
    return std::unique_ptr<MappedFile>(new MappedFile(address, static_cast<size_t>(status.st_size)));
  }
  ~MappedFile() { munmap(address_, size_); }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const void* Data() const { return address_; }
  size_t Size() const { return size_; }

 private:
  MappedFile(void* address, size_t size) : address_(address), size_(size) {}
  void* address_;
  size_t size_;
};

}  // namespace

struct FontLibrary::Impl {
  // A font file opened once; every pixel size opens its font from these bytes.
  struct LoadedFile {
    FontFile info;
    std::unique_ptr<MappedFile> bytes;
  };
  // How a face and style is drawn: a file, and whether SDL_ttf must embolden it.
  struct Slot {
    int file = 0;
    bool synthesizeBold = false;
    FontFile info;
  };

  std::vector<LoadedFile> files;
  Slot slots[SLOT_COUNT];
  std::unordered_map<uint32_t, TTF_Font*> fonts;

  ~Impl() {
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    fonts.clear();
    TTF_Quit();
  }

  TTF_Font* Open(const LoadedFile& file, bool synthesizeBold, int pixelSize) const {
    SDL_RWops* source = SDL_RWFromConstMem(file.bytes->Data(), static_cast<int>(file.bytes->Size()));
    if (source == nullptr) return nullptr;
    TTF_Font* font = TTF_OpenFontIndexRW(source, 1, pixelSize, file.info.index);
    if (font != nullptr && synthesizeBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
  }

  // The open font of a face and style at a pixel size, opened on first use.
  TTF_Font* Font(FontFace face, bool bold, int pixelSize) {
    assert(pixelSize > 0 && "font pixel size must be positive");
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const Slot& slot = slots[SlotIndex(face, bold)];
    const uint32_t key = (static_cast<uint32_t>(slot.file) << 20) | (slot.synthesizeBold ? 1u << 19 : 0u) |
                         static_cast<uint32_t>(pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = Open(files[slot.file], slot.synthesizeBold, pixelSize);
    // The file opened at PROBE_PIXEL_SIZE in Create, so a failure here is running out of memory.
    assert(font != nullptr && "SDL_ttf could not open a font it opened before");
    fonts.emplace(key, font);
    return font;
  }

  // Index into `files` of the file at `path`, reading it on first use; -1 when it cannot be read.
  int LoadFile(const FontFile& info) {
    for (size_t i = 0; i < files.size(); ++i) {
      if (files[i].info.path == info.path && files[i].info.index == info.index) return static_cast<int>(i);
    }
    // Mapped, not read a character at a time (slow at start-up) nor copied whole (a megabyte
    // held for the few hundred characters the game draws).
    std::unique_ptr<MappedFile> bytes = MappedFile::Open(info.path);
    if (!bytes || bytes->Size() > static_cast<size_t>(INT32_MAX)) return -1;
    files.push_back({info, std::move(bytes)});
    return static_cast<int>(files.size() - 1);
  }
};

FontLibrary::FontLibrary(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontLibrary::~FontLibrary() = default;

Result<std::unique_ptr<FontLibrary>> FontLibrary::Create(const FontFamilies& families) {
  if (TTF_Init() < 0) {
    const std::string message = std::string("SDL_ttf could not start: ") + TTF_GetError();
    DebugLog("text: " + message);
    return Error{message};
  }
  auto impl = std::make_unique<Impl>();  // from here on its destructor balances TTF_Init
  for (FontFace face : {FontFace::Body, FontFace::Heading}) {
    for (bool bold : {false, true}) {
      // Headings always use the display face's bold weight, so both styles share one lookup.
      const bool wantBold = face == FontFace::Heading || bold;
      const std::string& family = face == FontFace::Heading ? families.heading : families.body;
      Result<FontFile> found = face == FontFace::Heading && bold ? Result<FontFile>(impl->slots[SlotIndex(face, false)].info)
                                                                 : FindFontFile(family, wantBold);
      if (!found) return Error{found.ErrorMessage()};
      const int file = impl->LoadFile(*found);
      if (file < 0) {
        const std::string message = "cannot read font file " + found->path;
        DebugLog("text: " + message);
        return Error{message};
      }
      Impl::Slot& slot = impl->slots[SlotIndex(face, bold)];
      slot.file = file;
      // Bold text in a regular-only family is emboldened; a heading's bold style is already its bold face.
      slot.synthesizeBold = wantBold && !found->bold;
      slot.info = std::move(found.Value());
    }
  }
  for (const Impl::LoadedFile& file : impl->files) {
    TTF_Font* probe = impl->Open(file, false, PROBE_PIXEL_SIZE);
    if (probe == nullptr) {
      const std::string message = "SDL_ttf cannot open font " + file.info.path + ": " + TTF_GetError();
      DebugLog("text: " + message);
      return Error{message};
    }
    TTF_CloseFont(probe);
  }
  return std::unique_ptr<FontLibrary>(new FontLibrary(std::move(impl)));
}

const FontFile& FontLibrary::File(FontFace face, bool bold) const { return impl_->slots[SlotIndex(face, bold)].info; }

FontMetrics FontLibrary::Metrics(FontFace face, bool bold, int pixelSize) {
  TTF_Font* font = impl_->Font(face, bold, pixelSize);
  return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

bool FontLibrary::HasGlyph(FontFace face, bool bold, int pixelSize, char32_t codepoint) {
  return TTF_GlyphIsProvided32(impl_->Font(face, bold, pixelSize), codepoint) != 0;
}

GlyphMetrics FontLibrary::Glyph(FontFace face, bool bold, int pixelSize, char32_t codepoint) {
  TTF_Font* font = impl_->Font(face, bold, pixelSize);
  GlyphMetrics m;
  if (TTF_GlyphIsProvided32(font, codepoint) == 0) return m;
  if (TTF_GlyphMetrics32(font, codepoint, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0) return {};
  return m;
}

int FontLibrary::Kerning(FontFace face, bool bold, int pixelSize, char32_t previous, char32_t next) {
  const int kerning = TTF_GetFontKerningSizeGlyphs32(impl_->Font(face, bold, pixelSize), previous, next);
  return kerning > -pixelSize && kerning < pixelSize ? kerning : 0;
}

GlyphBitmap FontLibrary::Rasterize(FontFace face, bool bold, int pixelSize, char32_t codepoint) {
  TTF_Font* font = impl_->Font(face, bold, pixelSize);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return {};
  // White glyphs: the vertex colour tints them.
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return {};
  SDL_Surface* surface = rendered;
  if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return {};
  }
  SDL_LockSurface(surface);
  const auto alphaAt = [surface](int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
  };
  // Trim to the ink so the atlas holds no empty borders.
  int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  GlyphBitmap bitmap;
  if (x1 >= 0) {
    // SDL_ttf draws the pen at column max(0, -minX) and the font's ascent line at row max(0, maxY - ascent).
    const int ascent = TTF_FontAscent(font);
    const int penColumn = std::max(0, -minX);
    const int ascentRow = std::max(0, maxY - ascent);
    bitmap.width = x1 - x0 + 1;
    bitmap.height = y1 - y0 + 1;
    bitmap.left = x0 - penColumn;
    bitmap.top = y0 - ascentRow - ascent;
    bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        bitmap.coverage[static_cast<size_t>(y) * bitmap.width + x] = alphaAt(x0 + x, y0 + y);
      }
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return bitmap;
}

int FontLibrary::OpenFontCount() const { return static_cast<int>(impl_->fonts.size()); }

}  // namespace inkleap
