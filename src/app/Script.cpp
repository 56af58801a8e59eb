#include "app/Script.h"

#include <fstream>
#include <sstream>

namespace inkleap {

Result<std::vector<std::string>> SplitScriptLine(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // A # opens a comment only where a word would begin; inside a word, as in a#b, it is an
    // ordinary character.
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        // A backslash before anything but a quote or a backslash stays in the word, so "C:\dir"
        // comes out unchanged.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word += c;
        }
      }
      if (!closed) return Error{"unclosed quote"};
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    // Reached for "" too, so an empty quoted argument still counts as a word.
    words.push_back(std::move(word));
  }
  return words;
}

Result<std::vector<ScriptCommand>> ParseScript(std::string_view text) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  size_t start = 0;
  // The test is <= because start equals the size after a final newline; that last, empty line
  // yields no command.
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
    ++lineNumber;
    Result<std::vector<std::string>> words = SplitScriptLine(line);
    if (!words) return Error{"line " + std::to_string(lineNumber) + ": " + words.ErrorMessage()};
    if (!words->empty()) {
      ScriptCommand command{lineNumber, words->front(), {}};
      command.args.assign(words->begin() + 1, words->end());
      commands.push_back(std::move(command));
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return commands;
}

Result<std::vector<ScriptCommand>> LoadScript(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Error{"cannot read script " + file.string()};
  std::ostringstream text;
  text << in.rdbuf();
  Result<std::vector<ScriptCommand>> commands = ParseScript(text.str());
  if (!commands) return Error{file.string() + ": " + commands.ErrorMessage()};
  return commands;
}

}  // namespace inkleap
