/*
 * Spreads indexed pieces of work over forked children and gathers their texts through one pipe per
 * child. Child c runs pieces c, c + children, c + 2 × children and so on, and writes each answer
 * as a header and its bytes. The parent drains the pipes together, reaps the children, then sorts
 * what arrived into slots by index. The same stride tells the parent which pieces to run itself
 * when a child could not be started.
 */
#include "ForkPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace inkleap::sim {

namespace {

// A pipe may take only part of a large answer, so the loop goes on from the first unwritten byte
// and repeats a call that a signal interrupted.
bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A child: runs every `stride`-th piece from `first` and sends "index, length, text" for each.
[[noreturn]] void RunChild(int fd, size_t first, size_t stride, size_t count,
                           const std::function<std::string(size_t)>& work) {
  for (size_t i = first; i < count; i += stride) {
    const std::string answer = work(i);
    const uint64_t header[2] = {i, answer.size()};
    if (!WriteAll(fd, header, sizeof header) || !WriteAll(fd, answer.data(), answer.size())) _exit(1);
  }
  close(fd);
  // _exit skips the exit handlers and stdio buffers copied from the parent, which would otherwise
  // run or be flushed a second time.
  _exit(0);
}

// Splits what a child sent into its answers.
void TakeAnswers(const std::string& bytes, std::vector<std::optional<std::string>>& answers) {
  size_t at = 0;
  uint64_t header[2];
  while (bytes.size() - at >= sizeof header) {
    std::memcpy(header, bytes.data() + at, sizeof header);
    at += sizeof header;
    if (bytes.size() - at < header[1] || header[0] >= answers.size()) return;  // cut short: the child died
    answers[header[0]] = bytes.substr(at, header[1]);
    at += header[1];
  }
}

}  // namespace

int DefaultJobs() {
  if (const char* jobs = std::getenv("INKLEAP_JOBS")) {
    const int n = std::atoi(jobs);
    if (n > 0) return n;
  }
  // hardware_concurrency may be 0 when unknown, and a single core halves to 0; both become 1.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency() / 2));
}

std::vector<std::optional<std::string>> ForkMap(size_t count, int jobs,
                                                const std::function<std::string(size_t)>& work) {
  std::vector<std::optional<std::string>> answers(count);
  const size_t children = std::min(count, static_cast<size_t>(std::max(jobs, 1)));
  if (children <= 1) {
    for (size_t i = 0; i < count; ++i) answers[i] = work(i);
    return answers;
  }
  std::vector<int> reads;
  std::vector<pid_t> pids;
  for (size_t c = 0; c < children; ++c) {
    int fds[2];
    if (pipe(fds) != 0) break;
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      for (int fd : reads) close(fd);
      RunChild(fds[1], c, children, count, work);
    }
    // If the parent kept this write end, read would never report the end of the child's answers
    // and the drain loop would not finish.
    close(fds[1]);
    if (pid < 0) {
      close(fds[0]);
      break;
    }
    reads.push_back(fds[0]);
    pids.push_back(pid);
  }
  // Drain every pipe as it fills, so that no child blocks on a full one.
  std::vector<std::string> received(reads.size());
  std::vector<pollfd> polls;
  for (int fd : reads) polls.push_back({fd, POLLIN, 0});
  size_t open = polls.size();
  char buffer[1 << 16];
  while (open > 0) {
    if (poll(polls.data(), polls.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (size_t c = 0; c < polls.size(); ++c) {
      if (polls[c].fd < 0 || !(polls[c].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = read(polls[c].fd, buffer, sizeof buffer);
      if (n > 0) {
        received[c].append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(polls[c].fd);
        // poll ignores negative descriptors, so the slot can stay and c keeps matching
        // received[c].
        polls[c].fd = -1;
        --open;
      }
    }
  }
  for (pid_t pid : pids) waitpid(pid, nullptr, 0);
  for (const std::string& bytes : received) TakeAnswers(bytes, answers);
  // Pieces of children that could not start run here.
  for (size_t i = 0; i < count; ++i) {
    // With 3 children planned and 2 started, pieces 2, 5, 8 and so on run here; pieces of a child
    // that died stay empty.
    if (i % children >= pids.size()) answers[i] = work(i);
  }
  return answers;
}

}  // namespace inkleap::sim
