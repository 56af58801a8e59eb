#pragma once
// Writes a clip as a standard WAV file (16-bit PCM, mono, SAMPLE_RATE) for listening and for tools.

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Result.h"

namespace inkleap {

// Writes `clip` to `path`, replacing the file; an error (also logged) when it cannot be written.
Result<void> WriteWav(const AudioClip& clip, const std::string& path);

}  // namespace inkleap
