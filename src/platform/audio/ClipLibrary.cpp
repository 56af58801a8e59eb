/*
 * Fills a table of clips once, on a worker thread or inside the constructor, and then answers
 * lookups by name. Build gathers the clips, publishes them under the mutex and wakes lookups held
 * in WaitUntilBuilt; the table never changes afterwards, so Get and Names read it unlocked. The
 * worker then makes clips from the Requests queue until the destructor stops it.
 */
#include "platform/audio/ClipLibrary.h"

#include <cassert>
#include <system_error>

#include "platform/audio/Effects_internal.h"

namespace inkleap {

class ClipLibrary::Requests final : public ClipMaker {
 public:
  void MakeSoon(ClipPtr clip) override {
    std::lock_guard lock(mutex_);
    // A request that comes after Stop is dropped, since Next hands out nothing more.
    if (stopped_) return;
    queue_.push_back(std::move(clip));
    signal_.notify_one();
  }
  // The next clip asked for, waiting until there is one; null once stopped.
  ClipPtr Next() {
    std::unique_lock lock(mutex_);
    signal_.wait(lock, [this] { return stopped_ || !queue_.empty(); });
    if (stopped_) return nullptr;
    ClipPtr clip = std::move(queue_.front());
    queue_.pop_front();
    return clip;
  }
  void Stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    queue_.clear();
    signal_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable signal_;
  std::deque<ClipPtr> queue_;
  bool stopped_ = false;
};

ClipLibrary::ClipLibrary(MusicMaking music) {
  if (music == MusicMaking::onWorker) {
    requests_ = std::make_shared<Requests>();
    try {
      // The effects first (a caller may be waiting for them), then each tune asked for.
      worker_ = std::thread([this, requests = requests_] {
        Build();
        while (const ClipPtr clip = requests->Next()) clip->Make();
      });
      return;
    } catch (const std::system_error&) {
      // No thread to spare: build here, and make each tune when first read.
      requests_.reset();
    }
  }
  // requests_ is null here, so AddMusic gets an empty maker.
  Build();
}

ClipLibrary::~ClipLibrary() {
  // Stop must precede join, or a worker waiting in Next would never end; a Build or Make under way
  // still finishes first.
  if (requests_) requests_->Stop();
  if (worker_.joinable()) worker_.join();
}

void ClipLibrary::Build() {
  std::vector<ClipPtr> clips;
  clips.reserve(48);
  AddInterfaceEffects(clips);
  AddWorldEffects(clips);
  AddMusic(clips, requests_);
  std::lock_guard lock(mutex_);
  for (ClipPtr& clip : clips) {
    assert(clip && !clip->Empty() && "every recipe makes a clip");
    const bool added = clips_.emplace(clip->name, clip).second;
    assert(added && "two recipes make clips of the same name");
    (void)added;
    names_.push_back(clip->name);
  }
  // Set under the mutex, so a waiter cannot test the flag, miss this notify and sleep on.
  built_ = true;
  builtSignal_.notify_all();
}

void ClipLibrary::WaitUntilBuilt() const {
  // Reading true here also makes the finished clips_ and names_ visible, without the lock.
  if (built_.load(std::memory_order_acquire)) return;
  std::unique_lock lock(mutex_);
  builtSignal_.wait(lock, [this] { return built_.load(std::memory_order_acquire); });
}

const std::vector<std::string>& ClipLibrary::Names() const {
  WaitUntilBuilt();
  return names_;
}

ClipPtr ClipLibrary::Get(std::string_view name) const {
  WaitUntilBuilt();
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second;
}

}  // namespace inkleap
