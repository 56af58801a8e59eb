/*
 * Moves a finished name and sample buffer into one shared clip, which callers then hold as const.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace inkleap {

ClipPtr MakeClip(std::string name, std::vector<float> samples, bool loops) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->samples = std::move(samples);
  clip->loops = loops;
  return clip;
}

}  // namespace inkleap
