/*
 * Starts a private PostgreSQL server by running its command-line tools as child processes, and
 * removes it again on destruction. The constructor goes through fixed steps: find the binaries,
 * pick a user, make the scratch folder, initialise, start. A step that fails records its reason
 * and returns, and the running flag is set only after the last one. Databases and queries then go
 * through the socket in the scratch folder.
 */
#include "PostgresCluster.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace inkleap::cloudtest {
namespace {

constexpr const char* SUPERUSER = "inkleap";
// With TCP off, the port only forms part of the socket's file name, so clusters in different
// folders can share the number.
constexpr const char* PORT = "5432";

// The newest installed server's binaries ("/usr/lib/postgresql/15/bin"), or "".
std::string FindBinaries() {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
    if (std::filesystem::exists(entry.path() / "bin" / "initdb")) found.push_back(entry.path() / "bin");
  }
  if (found.empty()) return "";
  // Compared as numbers: as text, "9.6" would sort after "15".
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return std::atoi(a.parent_path().filename().c_str()) < std::atoi(b.parent_path().filename().c_str());
  });
  return found.back().string();
}

// Runs `argv` (as `user` when given), its standard output into `out`; the exit status.
int Run(const std::vector<std::string>& argv, const std::string& user, std::string* out = nullptr) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  uid_t uid = 0;
  gid_t gid = 0;
  if (!user.empty()) {
    const passwd* pw = getpwnam(user.c_str());
    if (!pw) return -1;
    uid = pw->pw_uid;
    gid = pw->pw_gid;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    // Without `out`, errors join the output in the pipe and are dropped; with it, they stay on the
    // caller's standard error.
    if (!out) dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    // The user id goes last, because changing groups needs the root rights that setuid gives up.
    if (!user.empty() && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) _exit(126);
    std::vector<char*> args;
    std::vector<std::string> copy = argv;
    for (std::string& a : copy) args.push_back(a.data());
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  // While the parent held this end open, the read loop would never see the end of the output.
  close(pipeFds[1]);
  std::string text;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  // Waiting comes after draining: a child blocked on a full pipe would never exit.
  waitpid(pid, &status, 0);
  if (out) *out = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

PostgresCluster::PostgresCluster(bool durable) {
  bin_ = FindBinaries();
  if (bin_.empty()) {
    reason_ = "PostgreSQL's server is not installed (Debian package postgresql)";
    return;
  }
  if (geteuid() == 0) {
    const char* chosen = std::getenv("INKLEAP_PG_USER");
    user_ = chosen && *chosen ? chosen : "inkleap-pg";
    if (!getpwnam(user_.c_str())) {
      reason_ = "running as root, where initdb refuses to run, and there is no user " + user_ +
                " to run the cluster as (./run test creates it; or set INKLEAP_PG_USER)";
      return;
    }
  }
  char scratch[] = "/tmp/inkleap-pg-XXXXXX";
  if (!mkdtemp(scratch)) {
    reason_ = "no scratch folder";
    return;
  }
  dir_ = scratch;
  if (!user_.empty()) {
    const passwd* pw = getpwnam(user_.c_str());
    // mkdtemp makes the folder accessible to its owner only, so initdb could not write there as
    // another user.
    if (chown(dir_.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
      reason_ = "cannot hand the scratch folder to " + user_;
      return;
    }
  }
  const std::string data = dir_ + "/data";
  std::string log;
  if (Run({bin_ + "/initdb", "-D", data, "-U", SUPERUSER, "--auth=trust", "-E", "UTF8", "--no-sync"}, user_, &log) != 0) {
    reason_ = "initdb failed: " + log;
    return;
  }
  std::string settings = "-k " + dir_ + " -c listen_addresses= -p " + PORT;
  if (!durable) settings += " -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
  // `-w` returns once the server accepts connections, or fails after 30 seconds. `-l` sends the
  // server's own output to a file.
  if (Run({bin_ + "/pg_ctl", "-D", data, "-l", dir_ + "/server.log", "-o", settings, "-w", "-t", "30", "start"}, user_,
          &log) != 0) {
    reason_ = "pg_ctl could not start the cluster: " + log;
    return;
  }
  running_ = true;
}

PostgresCluster::~PostgresCluster() {
  // The data is about to be deleted, so an immediate stop can skip the final checkpoint. It has to
  // come before the removal, while the server still uses the folder.
  if (running_) Run({bin_ + "/pg_ctl", "-D", dir_ + "/data", "-m", "immediate", "-w", "stop"}, user_);
  if (!dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

std::string PostgresCluster::NewDatabase(const std::string& name) {
  // Runs as the calling user; trust authentication accepts the role name without matching it to
  // the system user.
  Run({bin_ + "/createdb", "-h", dir_, "-p", PORT, "-U", SUPERUSER, name}, "");
  return "host=" + dir_ + " port=" + PORT + " user=" + SUPERUSER + " dbname=" + name;
}

std::string PostgresCluster::Query(const std::string& database, const std::string& sql) {
  std::string out;
  Run({bin_ + "/psql", "-h", dir_, "-p", PORT, "-U", SUPERUSER, "-d", database, "-At", "-c", sql}, "", &out);
  return out;
}

PostgresCluster& SharedPostgres() {
  static PostgresCluster cluster;
  return cluster;
}

}  // namespace inkleap::cloudtest
