/*
 * Starts the server binary with its standard output on a pipe, and learns the scheme and the port
 * from the line it prints once it is bound. If that line does not come, the child is killed and
 * its output kept in the error. Stop() signals the child and reaps it, and the destructor does so
 * for one still running.
 */
#include "CloudProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <thread>

namespace inkleap::cloudtest {
namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr auto STOP_GRACE = std::chrono::seconds(5);

// Gives the exit code, 128 plus the signal (SIGKILL, 9, gives 137), or -1 when waitpid fails. A
// child that outlasts `grace` is killed and still waited for, so no zombie stays behind.
int WaitExit(pid_t pid, std::chrono::steady_clock::duration grace) {
  const auto deadline = std::chrono::steady_clock::now() + grace;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

std::vector<std::string> TestServerArgs(std::vector<std::string> store) {
  store.insert(store.end(), {"--password-cost", "test"});
  return store;
}

CloudProcess::CloudProcess(std::vector<std::string> args) {
  args.insert(args.begin(), INKLEAP_CLOUD_BINARY);
  args.insert(args.end(), {"--host", "127.0.0.1", "--port", "0"});
  int out[2];
  if (pipe(out) != 0) {
    error_ = "no pipe";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    // These pointers lead into `args`, which must stay unchanged until execv.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // _exit skips the exit handlers and buffered output copied from the parent.
    _exit(127);
  }
  // With the parent's write end closed, a child that dies ends the read below at once instead of
  // using up the timeout.
  close(out[1]);
  // The start-up line: "inkleap-cloud: listening on http://127.0.0.1:PORT (...)".
  std::string seen;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(START_TIMEOUT_MS);
  while (seen.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    // Waits 100 ms at most, so the deadline is checked again even when nothing is printed.
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  std::smatch match;
  static const std::regex line(R"(listening on (https?)://[^:]+:([0-9]+))");
  if (std::regex_search(seen, match, line)) {
    tls_ = match[1] == "https";
    port_ = std::stoi(match[2]);
  } else {
    error_ = "inkleap-cloud did not start (exit " + std::to_string(Stop(SIGKILL)) + "): " + seen;
  }
}

CloudProcess::~CloudProcess() {
  if (pid_ > 0) Stop(SIGTERM);
}

std::string CloudProcess::BaseUrl() const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

int CloudProcess::Stop(int signal) {
  if (pid_ <= 0) return -1;
  kill(pid_, signal);
  const int status = WaitExit(pid_, STOP_GRACE);
  // Forgets the pid, which the system may reuse, so a second Stop() returns -1 and signals nobody.
  pid_ = -1;
  return status;
}

}  // namespace inkleap::cloudtest
