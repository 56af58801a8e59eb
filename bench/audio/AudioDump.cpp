// Writes every clip of the library to DIR/NAME.wav, for listening by hand.

#include <cstdio>
#include <string>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/WavFile.h"

// The exit status is 2 for a wrong argument count, 1 if at least one clip could not be written,
// and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: audio_dump DIR\n");
    return 2;
  }
  const inkleap::ClipLibrary library;
  int failures = 0;
  for (const std::string& name : library.Names()) {
    const inkleap::ClipPtr clip = library.Get(name);
    // A failed write is only counted, so the remaining clips are still tried.
    if (!inkleap::WriteWav(*clip, std::string(argv[1]) + "/" + name + ".wav")) ++failures;
    std::printf("%-16s %6.2f s%s\n", name.c_str(), clip->DurationSeconds(), clip->loops ? "  loop" : "");
  }
  return failures == 0 ? 0 : 1;
}
