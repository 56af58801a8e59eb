#pragma once
// The grader (`inkleap-sim grade LEVEL --json`) run on a level file in a process of its own, so
// the editor keeps drawing while it works (a level takes about twenty seconds). The program and
// the file are passed as arguments, never through a shell.

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

#include "platform/core/Result.h"

namespace inkleap {

class GradeRun {
 public:
  // Starts `simulator grade FILE --json`, its output going to `output`.
  static Result<GradeRun> Start(const std::filesystem::path& simulator, const std::filesystem::path& level,
                                const std::filesystem::path& output);
  GradeRun(GradeRun&& other) noexcept;
  GradeRun& operator=(GradeRun&& other) noexcept;
  GradeRun(const GradeRun&) = delete;
  GradeRun& operator=(const GradeRun&) = delete;
  // Stops a run still going.
  ~GradeRun();

  // Once the grader has ended: its figures as the panel shows them, or why it could not grade.
  std::optional<Result<std::string>> Poll();

 private:
  GradeRun(pid_t pid, std::filesystem::path output) : pid_(pid), output_(std::move(output)) {}
  pid_t pid_ = -1;
  std::filesystem::path output_;
};

// The figures of one `grade --json` line, a line each, for a person to read.
Result<std::string> GradeFigures(const std::string& jsonLine);

}  // namespace inkleap
