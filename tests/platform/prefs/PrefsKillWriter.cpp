// The kill test's writer: opens the store and writes k<first>, k<first+1>, ... as fast as it
// can, printing one acknowledgement line to stdout after each call has returned:
//   "i N"      k<N> was stored on its own
//   "t N M"    k<N> ... k<M> and lastGroup = N were stored in one transaction
// It runs until the test kills it.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "KillWriterValues.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

void Acknowledge(const std::string& line) {
  // One write() per line: a pipe delivers it whole, and nothing sits in a buffer at the kill.
  const std::string text = line + "\n";
  if (write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace inkleap;
  if (argc != 3) {
    std::fprintf(stderr, "usage: prefs_kill_writer FILE FIRST_INDEX\n");
    return 2;
  }
  auto store = PreferenceStore::Open(argv[1]);
  if (!store) {
    std::fprintf(stderr, "%s\n", store.ErrorMessage().c_str());
    return 1;
  }
  PreferenceStore& prefs = **store;
  for (int index = std::atoi(argv[2]);;) {
    if (index % test::GROUP_EVERY == 0) {
      const int first = index;
      prefs.Transaction([&] {
        for (int i = first; i < first + test::GROUP_SIZE; ++i) test::WriteKillEntry(prefs, i);
        prefs.SetInt(test::LAST_GROUP_KEY, first);
      });
      index += test::GROUP_SIZE;
      Acknowledge("t " + std::to_string(first) + " " + std::to_string(index - 1));
    } else {
      test::WriteKillEntry(prefs, index);
      Acknowledge("i " + std::to_string(index));
      ++index;
    }
  }
}
