#pragma once
// The debug log: one short line per event, to stderr, or to a sink a test installs.

#include <functional>
#include <string_view>

namespace inkleap {

// Writes one line to the debug log.
void DebugLog(std::string_view line);

// Replaces where log lines go (nullptr restores stderr); returns the previous sink.
using LogSink = std::function<void(std::string_view)>;
LogSink SetLogSink(LogSink sink);

}  // namespace inkleap
