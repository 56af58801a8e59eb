#pragma once
// inkleap-cloud as a child process on a free loopback port, for the server's tests and its load
// benchmark. The child is stopped (SIGTERM, then SIGKILL) when the object goes.

#include <sys/types.h>

#include <string>
#include <vector>

namespace inkleap::cloudtest {

class CloudProcess {
 public:
  // Starts the server with `args` (a store option among them) and `--port 0`, and waits for its
  // start-up line. Started() is false, and Error() says why, when it did not come up.
  explicit CloudProcess(std::vector<std::string> args);
  ~CloudProcess();
  CloudProcess(const CloudProcess&) = delete;
  CloudProcess& operator=(const CloudProcess&) = delete;

  bool Started() const { return port_ > 0; }
  const std::string& Error() const { return error_; }
  int Port() const { return port_; }
  // "http://127.0.0.1:PORT" (https with a certificate).
  std::string BaseUrl() const;

  // Sends `signal` and waits for the process to end; its exit status (or 128 + signal).
  int Stop(int signal);

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  bool tls_ = false;
  std::string error_;
};

// The arguments that every test server shares: the cheapest password hashing.
std::vector<std::string> TestServerArgs(std::vector<std::string> store);

}  // namespace inkleap::cloudtest
