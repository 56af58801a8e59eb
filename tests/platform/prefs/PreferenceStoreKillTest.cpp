// Kills a writing process at random moments and checks that every write it saw return
// survived, that transactions landed whole or not at all, and that the file stays sound.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "KillWriterValues.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace inkleap {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int ROUNDS = 40;
constexpr int MIN_DELAY_MS = 1;
constexpr int MAX_DELAY_MS = 80;
constexpr std::uint32_t SEED = 0x1A7E;
// Round r writes from index r * ROUND_STRIDE, so rounds never reuse a key.
constexpr int ROUND_STRIDE = 1'000'000;

// The writer as a child process; killed and reaped when the object dies, and killed by the
// kernel if this process dies first.
class WriterProcess {
 public:
  WriterProcess(const fs::path& file, int firstIndex, const fs::path& logFile) {
    int fds[2];
    EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0);
    const int logFd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    EXPECT_GE(logFd, 0);
    std::string program = PREFS_KILL_WRITER_PATH, fileArg = file.string(), indexArg = std::to_string(firstIndex);
    char* argv[] = {program.data(), fileArg.data(), indexArg.data(), nullptr};
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(fds[1], STDOUT_FILENO);
      dup2(logFd, STDERR_FILENO);
      execv(argv[0], argv);
      _exit(127);
    }
    EXPECT_GT(pid_, 0);
    close(fds[1]);
    close(logFd);
    readFd_ = fds[0];
  }

  ~WriterProcess() {
    Kill();
    close(readFd_);
  }
  WriterProcess(const WriterProcess&) = delete;
  WriterProcess& operator=(const WriterProcess&) = delete;

  // Collects acknowledgements until the deadline (or the writer's end).
  void ReadUntil(Clock::time_point deadline) {
    for (Clock::time_point now = Clock::now(); now < deadline; now = Clock::now()) {
      pollfd poller{readFd_, POLLIN, 0};
      const auto waitMs = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
      if (poll(&poller, 1, static_cast<int>(waitMs) + 1) > 0 && !ReadSome()) return;
    }
  }

  // Kills the writer with SIGKILL, reaps it and reads what it wrote before; returns the wait status.
  int Kill() {
    if (pid_ <= 0) return status_;
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    pid_ = -1;
    while (ReadSome()) {
    }
    return status_;
  }

  // The complete acknowledgement lines received.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(output_.substr(0, output_.rfind('\n') + 1));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  bool ReadSome() {
    char buffer[65536];
    const ssize_t got = read(readFd_, buffer, sizeof(buffer));
    if (got > 0) output_.append(buffer, static_cast<size_t>(got));
    return got > 0;
  }

  pid_t pid_ = -1;
  int readFd_ = -1;
  int status_ = 0;
  std::string output_;
};

// Checks the stored rows against what the writers acknowledged; returns every problem found.
std::vector<std::string> CheckRows(const std::vector<PrefEntry>& rows, const std::set<int>& acknowledged) {
  std::vector<std::string> problems;
  std::map<int, const PrefEntry*> byIndex;
  int lastGroup = -1;
  for (const PrefEntry& row : rows) {
    if (row.key == test::LAST_GROUP_KEY) {
      lastGroup = row.intValue;
      continue;
    }
    const int index = std::stoi(row.key.substr(1));
    byIndex[index] = &row;
    if (!(row == test::KillEntry(index))) problems.push_back(row.key + " holds a wrong value");
  }
  for (int index : acknowledged) {
    if (!byIndex.contains(index)) problems.push_back("acknowledged " + test::KillKey(index) + " is missing");
  }
  int newestGroup = -1;
  for (const auto& [index, row] : byIndex) {
    if (index % test::GROUP_EVERY >= test::GROUP_SIZE) continue;
    const int group = index - index % test::GROUP_EVERY;
    newestGroup = std::max(newestGroup, group);
    for (int member = group; member < group + test::GROUP_SIZE; ++member) {
      if (!byIndex.contains(member)) problems.push_back("transaction at k" + std::to_string(group) + " is partial");
    }
  }
  if (newestGroup != lastGroup) {
    problems.push_back("lastGroup is " + std::to_string(lastGroup) + " but the newest transaction is k" +
                       std::to_string(newestGroup));
  }
  return problems;
}

TEST(PreferenceStoreKill, AcknowledgedWritesSurviveSigkill) {
  test::ScratchDirectory dir;
  const fs::path file = dir / "prefs.sqlite3";
  const fs::path writerLog = dir / "writer.log";
  std::mt19937 random(SEED);
  std::uniform_int_distribution<int> delayMs(MIN_DELAY_MS, MAX_DELAY_MS);
  std::set<int> acknowledged;

  for (int round = 0; round < ROUNDS; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    {
      WriterProcess writer(file, round * ROUND_STRIDE, writerLog);
      writer.ReadUntil(Clock::now() + std::chrono::milliseconds(delayMs(random)));
      const int status = writer.Kill();
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
          << "the writer ended on its own: " << test::ReadBytes(writerLog);
      for (const std::string& line : writer.Lines()) {
        std::istringstream in(line);
        char kind = 0;
        int first = 0;
        in >> kind >> first;
        int last = first;
        if (kind == 't') in >> last;
        for (int index = first; index <= last; ++index) acknowledged.insert(index);
      }
    }
    ASSERT_EQ(test::ReadBytes(writerLog), "") << "the writer logged";

    // A writer killed before it made the file has written nothing (a slow start on a busy machine).
    if (!fs::exists(file)) {
      ASSERT_TRUE(acknowledged.empty()) << "writes were acknowledged but there is no database file";
      continue;
    }
    // Look first as an outside tool would, leaving any -wal for the next writer to recover.
    std::vector<PrefEntry> rows;
    {
      test::RawDatabase raw(file);
      ASSERT_EQ(raw.IntegrityCheck(), "ok");
      rows = raw.Entries();
    }
    const std::vector<std::string> problems = CheckRows(rows, acknowledged);
    ASSERT_TRUE(problems.empty()) << problems.size() << " problems, first: " << problems.front();

    // Every other round the store itself reopens the file (and checkpoints it on close).
    if (round % 2 == 0) {
      test::LogCapture log;
      auto store = test::OpenStore(file);
      ASSERT_TRUE(store);
      EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
      EXPECT_EQ(store->Entries(), rows);
    }
  }
  RecordProperty("acknowledged", static_cast<int>(acknowledged.size()));
  EXPECT_GT(acknowledged.size(), static_cast<size_t>(ROUNDS)) << "the writer hardly wrote; the test proves little";
}

}  // namespace
}  // namespace inkleap
