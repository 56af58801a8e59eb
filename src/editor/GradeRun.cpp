/*
 * Runs an external grader as a child process and turns its one-line JSON answer into readable
 * text. Start spawns the child with its output and errors sent to two files, and the object then
 * owns that process through pid_. Poll is meant to be called repeatedly: it returns nothing while
 * the child runs, and the result once when it has ended. GradeFigures does the formatting and
 * needs no process.
 */
#include "editor/GradeRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace inkleap {

Result<GradeRun> GradeRun::Start(const std::filesystem::path& simulator, const std::filesystem::path& level,
                                 const std::filesystem::path& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::filesystem::path errors = output.string() + ".err";
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> words{simulator.string(), "grade", level.string(), "--json"};
  std::vector<char*> argv;
  // The pointers refer into the strings of words, so words must stay alive and unchanged until the
  // spawn below. The list has to end in a null pointer.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn returns the error number itself and does not set errno, hence strerror(failed).
  const int failed = posix_spawn(&pid, simulator.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return Error{"cannot start " + simulator.string() + ": " + std::strerror(failed)};
  return GradeRun(pid, output);
}

// Only one object may own the child: the source's pid_ becomes -1 so that its destructor does not
// stop the run.
GradeRun::GradeRun(GradeRun&& other) noexcept : pid_(other.pid_), output_(std::move(other.output_)) { other.pid_ = -1; }

GradeRun& GradeRun::operator=(GradeRun&& other) noexcept {
  if (this != &other) {
    this->~GradeRun();
    pid_ = other.pid_;
    output_ = std::move(other.output_);
    other.pid_ = -1;
  }
  return *this;
}

GradeRun::~GradeRun() {
  // This guard matters because kill with -1 would signal every process the user may signal. The
  // wait after the signal reaps the child, so no zombie stays behind.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

std::optional<Result<std::string>> GradeRun::Poll() {
  if (pid_ <= 0) return std::nullopt;
  int status = 0;
  // WNOHANG keeps the caller from blocking; waitpid gives 0 while the child is still running.
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
  // The child is reaped here and its number may be reused, so the destructor must no longer signal
  // it. Later polls return nothing.
  pid_ = -1;
  std::ifstream in(output_);
  std::string line;
  std::getline(in, line);
  // The first output line decides: one starting with a brace is figures, any other text is itself
  // the reason, and an empty line means the reason is in the error file.
  if (line.empty() || line.front() != '{') {
    std::ifstream err(output_.string() + ".err");
    std::ostringstream why;
    why << err.rdbuf();
    return Result<std::string>(Error{"the grader could not grade the level: " + (line.empty() ? why.str() : line)});
  }
  return GradeFigures(line);
}

Result<std::string> GradeFigures(const std::string& jsonLine) {
  // With exceptions turned off, bad text gives a discarded value, tested on the next line.
  const nlohmann::json g = nlohmann::json::parse(jsonLine, nullptr, false);
  if (g.is_discarded() || !g.is_object()) return Error{"the grader's answer is not JSON: " + jsonLine};
  std::ostringstream out;
  // A gate missing from the answer counts as failed.
  const auto gate = [&](const char* name) {
    const bool pass = g.contains("gates") && g["gates"].value(name, false);
    return std::string(pass ? "pass" : "FAIL");
  };
  // Missing sections become empty objects, so the defaults print: {} gives "hint: does not win
  // with 0 medals, ink 0 of 0 (FAIL)".
  const nlohmann::json hint = g.value("hint", nlohmann::json::object());
  const nlohmann::json luck = g.value("unthinking", nlohmann::json::object());
  const nlohmann::json sturdy = g.value("sturdy", nlohmann::json::object());
  out << "hint: " << (hint.value("won", false) ? "wins" : "does not win") << " with " << hint.value("medals", 0)
      << " medals, ink " << hint.value("ink", 0.0) << " of " << hint.value("maxInk", 0) << " (" << gate("hint") << ")\n";
  out << "unthinking strokes: " << luck.value("wins", 0) << " wins of " << luck.value("tries", 0) << ", "
      << luck.value("threeMedalWins", 0) << " with 3 medals (luck " << gate("luck") << ", medals " << gate("medals")
      << ")\n";
  out << "a single tap or line wins: " << (g.value("singleTouchWins", false) ? "yes" : "no") << " (" << gate("touch")
      << ")\n";
  if (g.contains("solver") && g["solver"].is_object()) {
    const nlohmann::json& solver = g["solver"];
    out << "cheapest win found: ";
    if (solver.value("won", false)) {
      out << "ink " << solver.value("ink", 0.0) << " of " << solver.value("maxInk", 0) << ", "
          << solver.value("medals", 0) << " medals";
    } else {
      out << "none in " << solver.value("trials", 0) << " tries";
    }
    out << " (shortcut " << gate("shortcut") << ")\n";
  }
  out << "sturdy: " << sturdy.value("wins", 0) << " of " << sturdy.value("of", 0) << " (" << gate("sturdy") << ")\n";
  out << (g.value("pass", false) ? "every gate passes" : "some gate fails") << ", " << g.value("seconds", 0.0) << " s";
  return out.str();
}

}  // namespace inkleap
