#pragma once
// Worker threads of the software canvas. A frame is drawn as horizontal bands of rows, each band
// drawing every command clipped to its own rows: the bands write disjoint pixels and only read
// what they share, so the picture is the same bit for bit whatever the number of bands or threads.
// There are more bands than threads, taken in turn by whichever thread is free, so that a band
// full of text or sprites does not hold up the others.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace inkleap::software {

class BandWorkers {
 public:
  // Starts `threads` workers, which help the calling thread.
  explicit BandWorkers(int threads);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  // Runs job(i) for every i in [0, count) on the calling thread and the workers, and returns when
  // all have finished. `job` must not throw. It is called through a plain pointer (no
  // std::function to build, so a frame allocates nothing).
  template <class Job>
  void Run(int count, const Job& job) {
    RunErased(count, &job, [](const void* callable, int item) { (*static_cast<const Job*>(callable))(item); });
  }

 private:
  using Trampoline = void (*)(const void* callable, int item);
  void RunErased(int count, const void* callable, Trampoline call);
  // Takes items of the current round until none are left.
  void Drain();
  void Work();

  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable finished_;
  const void* job_ = nullptr;
  Trampoline call_ = nullptr;
  int count_ = 0;
  std::atomic<int> next_{0};
  uint64_t round_ = 0;
  int running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace inkleap::software
