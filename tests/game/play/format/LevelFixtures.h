#pragma once
// Access to the fixture level files of tests/fixtures/levels.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace inkleap::test {

// The fixture file `name` (relative to the fixture folder).
inline std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(INKLEAP_LEVEL_FIXTURES) / name;
}

// The text of a file, empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes `text` to `file`, creating its folder.
inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace inkleap::test
