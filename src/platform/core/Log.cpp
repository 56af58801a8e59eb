/*
 * Sends each line to the installed sink, or to stderr while the sink is empty.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <string>

namespace inkleap {

namespace {
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void DebugLog(std::string_view line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  // The explicit length matters: a string_view need not be null-terminated.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink SetLogSink(LogSink sink) {
  LogSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

}  // namespace inkleap
