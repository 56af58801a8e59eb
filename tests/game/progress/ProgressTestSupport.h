#pragma once
// A real preference store in a scratch directory, bound to PrefInfo for the life of a test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/PrefInfo.h"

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

// An int entry, for expected lists.
inline PrefEntry IntEntry(std::string key, int value) {
  PrefEntry entry;
  entry.key = std::move(key);
  entry.intValue = value;
  return entry;
}

// A text entry, for expected lists.
inline PrefEntry TextEntry(std::string key, std::string value) {
  PrefEntry entry;
  entry.key = std::move(key);
  entry.type = PrefEntry::Type::String;
  entry.stringValue = std::move(value);
  return entry;
}

// Opens stores under one scratch directory; the fixture binds the first to PrefInfo.
class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "inkleap-progress-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a scratch directory";
    dir_ = pattern;
    store_ = OpenStore("prefs.sqlite3");
    ASSERT_NE(store_, nullptr);
    PrefInfo::Use(store_.get());
  }

  void TearDown() override {
    PrefInfo::Use(nullptr);
    PrefInfo::UseCatalogue(nullptr);
    PrefInfo::UseSwitches(nullptr);
    store_.reset();
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }

  // Opens (or reopens) the store file `name` in the scratch directory.
  std::unique_ptr<PreferenceStore> OpenStore(const std::string& name) {
    auto store = PreferenceStore::Open(dir_ / name);
    EXPECT_TRUE(store.Ok()) << (store.Ok() ? "" : store.ErrorMessage());
    return store.Ok() ? std::move(store).Value() : nullptr;
  }

  PreferenceStore& Store() { return *store_; }

  std::filesystem::path dir_;
  std::unique_ptr<PreferenceStore> store_;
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
