/*
 * Runs one job at a time over numbered items, on a fixed set of threads plus the caller. RunErased
 * publishes the job under the mutex and raises round_, which tells a waiting thread that there is
 * new work. Threads then take item numbers from one atomic counter until it passes the count.
 */
#include "platform/render/SoftwareBands_internal.h"

#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace inkleap::software {

BandWorkers::BandWorkers(int threads) {
  threads_.reserve(static_cast<size_t>(threads));
  for (int i = 0; i < threads; ++i) {
    try {
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error& error) {
      // Fewer helpers (or none) only make frames slower.
      DebugLog(std::string("software canvas: drawing with ") + std::to_string(i + 1) +
               " thread(s), could not start another: " + error.what());
      break;
    }
  }
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void BandWorkers::RunErased(int count, const void* callable, Trampoline call) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = callable;
    call_ = call;
    count_ = count;
    next_.store(0, std::memory_order_relaxed);
    running_ = static_cast<int>(threads_.size());
    ++round_;
  }
  start_.notify_all();
  Drain();
  std::unique_lock<std::mutex> lock(mutex_);
  // running_ counts workers, not items: one that wakes to find nothing left still has to check
  // out. So no worker can be reading count_ or job_ when the next round overwrites them.
  finished_.wait(lock, [this] { return running_ == 0; });
  job_ = nullptr;
}

void BandWorkers::Drain() {
  for (;;) {
    const int item = next_.fetch_add(1, std::memory_order_relaxed);
    if (item >= count_) return;
    call_(job_, item);
  }
}

void BandWorkers::Work() {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      start_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
    }
    Drain();
    std::lock_guard<std::mutex> lock(mutex_);
    if (--running_ == 0) finished_.notify_one();
  }
}

}  // namespace inkleap::software
