#include "platform/audio/ClipLibrary.h"

#include <cassert>
#include <system_error>

#include "platform/audio/Effects_internal.h"

namespace inkleap {

ClipLibrary::ClipLibrary(MusicMaking music) {
  if (music == MusicMaking::onWorker) {
    try {
      // The effects first (a caller may be waiting for them), then the music ahead of its use.
      worker_ = std::thread([this] {
        Build();
        for (const ClipPtr& clip : later_) clip->Make();
      });
      return;
    } catch (const std::system_error&) {
      // No thread to spare: build here, and make each tune when first needed.
    }
  }
  Build();
}

ClipLibrary::~ClipLibrary() {
  if (worker_.joinable()) worker_.join();
}

void ClipLibrary::Build() {
  std::vector<ClipPtr> clips;
  clips.reserve(48);
  AddInterfaceEffects(clips);
  AddWorldEffects(clips);
  AddMusic(clips);
  std::lock_guard lock(mutex_);
  for (ClipPtr& clip : clips) {
    assert(clip && !clip->Empty() && "every recipe makes a clip");
    const bool added = clips_.emplace(clip->name, clip).second;
    assert(added && "two recipes make clips of the same name");
    (void)added;
    names_.push_back(clip->name);
    if (clip->SamplesIfMade() == nullptr) later_.push_back(clip);
  }
  built_ = true;
  builtSignal_.notify_all();
}

void ClipLibrary::WaitUntilBuilt() const {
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
