/*
 * Runs the recipe builders once, in the constructor, and files their clips by name; later lookups
 * only hand out shared pointers.
 */
#include "platform/audio/ClipLibrary.h"

#include <cassert>

#include "platform/audio/Effects_internal.h"

namespace inkleap {

ClipLibrary::ClipLibrary() {
  std::vector<ClipPtr> clips;
  clips.reserve(48);
  AddInterfaceEffects(clips);
  AddWorldEffects(clips);
  AddMusic(clips);
  for (ClipPtr& clip : clips) {
    assert(clip && !clip->samples.empty() && "every recipe makes a clip");
    // On a repeated name emplace keeps the first clip, and the assert stops a debug build.
    const bool added = clips_.emplace(clip->name, clip).second;
    assert(added && "two recipes make clips of the same name");
    (void)added;
    names_.push_back(clip->name);
  }
}

ClipPtr ClipLibrary::Get(std::string_view name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second;
}

}  // namespace inkleap
