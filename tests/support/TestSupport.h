#pragma once
// Small helpers shared by the test suites: a scratch directory, a log capture, and gtest's
// printer for preference entries.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace inkleap {

// gtest's printer for entries in failure messages.
inline void PrintTo(const PrefEntry& entry, std::ostream* out) {
  *out << "{" << entry.key << ": ";
  switch (entry.type) {
    case PrefEntry::Type::Int: *out << "int " << entry.intValue; break;
    case PrefEntry::Type::Float: *out << "float " << entry.floatValue; break;
    case PrefEntry::Type::String: *out << "string \"" << entry.stringValue << "\""; break;
  }
  *out << "}";
}

namespace test {

// A fresh directory under the system temp directory, removed with everything in it.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(const std::string& prefix = "inkleap-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr) << "cannot make a scratch directory";
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture() { previous_ = SetLogSink([this](std::string_view line) { lines_.emplace_back(line); }); }
  ~LogCapture() { SetLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  LogSink previous_;
  std::vector<std::string> lines_;
};

}  // namespace test
}  // namespace inkleap
