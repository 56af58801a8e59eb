#pragma once
// Writing a file so that a crash or a kill at any moment leaves either the old file or the new
// one, never half of it: the text goes to a temporary file beside it, is flushed to the disk, and
// the temporary file is renamed over the old one.

#include <filesystem>
#include <string_view>

#include "platform/core/Result.h"

namespace inkleap {

// Replaces `file` with `text` atomically; the folder must exist. An error leaves `file` as it was.
Result<void> WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

}  // namespace inkleap
