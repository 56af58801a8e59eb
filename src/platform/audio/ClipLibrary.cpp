#include "platform/audio/ClipLibrary.h"

#include <cassert>
#include <system_error>

#include "platform/audio/Effects_internal.h"

namespace inkleap {

ClipLibrary::ClipLibrary(MusicMaking music) {
  std::vector<ClipPtr> clips;
  clips.reserve(48);
  AddInterfaceEffects(clips);
  AddWorldEffects(clips);
  AddMusic(clips);
  for (ClipPtr& clip : clips) {
    assert(clip && !clip->Empty() && "every recipe makes a clip");
    const bool added = clips_.emplace(clip->name, clip).second;
    assert(added && "two recipes make clips of the same name");
    (void)added;
    names_.push_back(clip->name);
    if (clip->SamplesIfMade() == nullptr) later_.push_back(clip);
  }
  if (music == MusicMaking::onWorker && !later_.empty()) {
    try {
      worker_ = std::thread([this] {
        for (const ClipPtr& clip : later_) clip->Make();
      });
    } catch (const std::system_error&) {
      // No thread to spare: each clip is made when first needed.
    }
  }
}

ClipLibrary::~ClipLibrary() {
  if (worker_.joinable()) worker_.join();
}

ClipPtr ClipLibrary::Get(std::string_view name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second;
}

}  // namespace inkleap
