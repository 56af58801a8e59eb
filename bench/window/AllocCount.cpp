// Preloaded into the windowed game by window-figures.sh: counts calls of operator new (the C++
// code's heap allocations; SDL, X and the C libraries below allocate with malloc and are not
// counted) and frames (a frame ends when the event pump finds the queue empty), and writes how
// many of each happened inside a time window after start-up:
//   INKLEAP_ALLOC_FROM, INKLEAP_ALLOC_TO  seconds since the library loaded
//   INKLEAP_ALLOC_OUT                      the file that gets one line
//                                          "frames F allocations A workers W"
// A counts the frame loop's thread (the one pumping events), W the other threads: one-time work
// of workers (a tune synthesized when it first plays) is no cost of a frame.
// The figure needs no help from the game, so the same count runs against any build.

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<unsigned long long> allocations{0};  // on the frame loop's thread
std::atomic<unsigned long long> workerAllocations{0};
thread_local bool frameThread = false;  // set once the thread has ended a frame

struct Window {
  Clock::time_point loaded = Clock::now();
  double from = 3.0;
  double to = 13.0;
  const char* out = nullptr;
  bool started = false;
  bool written = false;
  unsigned long long frames = 0;
  unsigned long long firstAllocations = 0;
  unsigned long long firstWorkerAllocations = 0;

  Window() {
    if (const char* v = std::getenv("INKLEAP_ALLOC_FROM")) from = std::atof(v);
    if (const char* v = std::getenv("INKLEAP_ALLOC_TO")) to = std::atof(v);
    out = std::getenv("INKLEAP_ALLOC_OUT");
  }

  // At the end of each frame (main thread only).
  void FrameEnded() {
    frameThread = true;
    if (written) return;
    const double t = std::chrono::duration<double>(Clock::now() - loaded).count();
    if (t < from) return;
    if (!started) {
      started = true;
      firstAllocations = allocations.load(std::memory_order_relaxed);
      firstWorkerAllocations = workerAllocations.load(std::memory_order_relaxed);
      return;
    }
    ++frames;
    if (t < to) return;
    written = true;
    const unsigned long long counted = allocations.load(std::memory_order_relaxed) - firstAllocations;
    const unsigned long long workers = workerAllocations.load(std::memory_order_relaxed) - firstWorkerAllocations;
    if (FILE* file = out ? std::fopen(out, "w") : stderr) {
      std::fprintf(file, "frames %llu allocations %llu workers %llu\n", frames, counted, workers);
      if (file != stderr) std::fclose(file);
    }
  }
};

Window& TheWindow() {
  static Window window;
  return window;
}

// Started with the library, so its clock starts at launch.
[[maybe_unused]] const bool started = (TheWindow(), true);

void Count() { (frameThread ? allocations : workerAllocations).fetch_add(1, std::memory_order_relaxed); }

void* Allocate(std::size_t size) {
  Count();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  Count();
  const std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

// SDL's event pump, passed through; an empty queue ends the frame's input.
extern "C" int SDL_PollEvent(void* event) {
  using PollEvent = int (*)(void*);
  static const auto next = reinterpret_cast<PollEvent>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
  const int pending = next(event);
  if (pending == 0) TheWindow().FrameEnded();
  return pending;
}
