#pragma once
// A real preference store in a scratch directory, bound to PrefInfo for the life of a test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/PrefInfo.h"
#include "support/TestSupport.h"

namespace inkleap {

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

// The bytes of `file` and of its write-ahead log (empty when missing).
inline std::string FileBytes(const std::filesystem::path& file) {
  std::string bytes;
  for (const std::filesystem::path& part : {file, std::filesystem::path(file.string() + "-wal")}) {
    std::ifstream in(part, std::ios::binary);
    bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    bytes += '|';
  }
  return bytes;
}

// Opens stores under one scratch directory; the fixture binds the first to PrefInfo.
class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.Path();
    store_ = OpenStore("prefs.sqlite3");
    ASSERT_NE(store_, nullptr);
    PrefInfo::Use(store_.get());
  }

  void TearDown() override {
    PrefInfo::Use(nullptr);
    PrefInfo::UseCatalogue(nullptr);
    PrefInfo::UseSwitches(nullptr);
    store_.reset();
  }

  // Opens (or reopens) the store file `name` in the scratch directory.
  std::unique_ptr<PreferenceStore> OpenStore(const std::string& name) {
    auto store = PreferenceStore::Open(dir_ / name);
    EXPECT_TRUE(store.Ok()) << (store.Ok() ? "" : store.ErrorMessage());
    return store.Ok() ? std::move(store).Value() : nullptr;
  }

  PreferenceStore& Store() { return *store_; }

  ScratchDirectory scratch_{"inkleap-progress"};
  std::filesystem::path dir_;
  std::unique_ptr<PreferenceStore> store_;
};

}  // namespace test
}  // namespace inkleap
