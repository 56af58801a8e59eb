/*
 * Turns level text into a checked LevelFile and a LevelFile back into text. Loading reads the
 * whole file and passes it to ParseLevelFile, which parses the JSON, builds the level with
 * ReadLevel and then runs CheckLevel. The steps inside signal a bad level by throwing LevelFault;
 * the entry points catch it and return an error made by Report, which also logs it.
 */
#include "play/format/LevelFileIO.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "play/format/LevelFormat_internal.h"

namespace inkleap {
namespace {

// Rejects a key that appears twice in one object, which the JSON reader would otherwise settle
// silently by keeping one of the two values.
class DuplicateKeyGuard {
 public:
  // Called by the parser for each event; frames_ mirrors the containers open at that moment.
  // Returning true keeps every value in the document.
  bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        // Counts the container in its parent, so this must come before its own frame is pushed.
        CountElement();
        frames_.emplace_back().isArray = event == Json::parse_event_t::array_start;
        break;
      case Json::parse_event_t::key: {
        Frame& frame = frames_.back();
        frame.key = parsed.get<std::string>();
        // The key is stored before this test so that the reported path ends in the repeated key.
        if (!frame.keys.insert(frame.key).second) throw LevelFault{CurrentPath().Text(), "appears twice in its object"};
        break;
      }
      case Json::parse_event_t::value:
        CountElement();
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        frames_.pop_back();
        break;
    }
    return true;
  }

 private:
  struct Frame {
    bool isArray = false;
    size_t elements = 0;
    std::string key;
    std::set<std::string> keys;
  };

  void CountElement() {
    if (!frames_.empty() && frames_.back().isArray) ++frames_.back().elements;
  }

  // An element is counted when it starts, hence the minus one: inside the third element the count
  // is 3 and the index 2.
  JsonPath CurrentPath() const {
    JsonPath path;
    for (const Frame& frame : frames_) path = frame.isArray ? path.Index(frame.elements - 1) : path.Field(frame.key);
    return path;
  }

  std::vector<Frame> frames_;
};

// "line 3, column 7" of the byte the JSON reader stopped at (1-based, as it counts).
std::string Position(std::string_view text, size_t byte) {
  const size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

// The reader's own explanation without its prefix and position.
std::string ParseProblem(const std::string& what) {
  // Searching from "column " finds the colon that closes the position; a message without a
  // position is cut at its first colon, or else after the bracketed prefix.
  const size_t column = what.find("column ");
  const size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
  if (colon != std::string::npos) return what.substr(colon + 2);
  const size_t bracket = what.find("] ");
  return bracket != std::string::npos ? what.substr(bracket + 2) : what;
}

Error Report(std::string_view fileName, const std::string& where, const std::string& message) {
  Error error{std::string(fileName) + ": " + where + ": " + message};
  DebugLog(error.message);
  return error;
}

}  // namespace

Result<LevelFile> ParseLevelFile(std::string_view json, std::string_view fileName, const LevelRules& rules) {
  Json document;
  try {
    DuplicateKeyGuard guard;
    document = Json::parse(
        json.data(), json.data() + json.size(),
        [&guard](int depth, Json::parse_event_t event, Json& parsed) { return guard(depth, event, parsed); });
  } catch (const LevelFault& fault) {
    return Report(fileName, fault.path, fault.message);
  } catch (const Json::parse_error& e) {
    // parse_error must be caught before its base class, since only it carries the byte offset that
    // Position needs.
    return Report(fileName, Position(json, e.byte), "broken JSON: " + ParseProblem(e.what()));
  } catch (const Json::exception& e) {
    return Report(fileName, "the top level", "broken JSON: " + ParseProblem(e.what()));
  }
  try {
    LevelFile level = ReadLevel(document);
    CheckLevel(level, rules);
    return level;
  } catch (const LevelFault& fault) {
    return Report(fileName, fault.path, fault.message);
  }
}

Result<LevelFile> LoadLevelFile(const std::filesystem::path& file, const LevelRules& rules) {
  // Binary mode keeps line endings as stored, so reported byte positions match the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) return Report(file.string(), "the file", std::string("cannot be read: ") + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Report(file.string(), "the file", "reading failed");
  // An empty file arrives here as empty text and is reported as broken JSON.
  return ParseLevelFile(text.str(), file.string(), rules);
}

Result<void> ValidateLevelFile(const LevelFile& level, std::string_view fileName, const LevelRules& rules) {
  try {
    CheckLevel(level, rules);
    return {};
  } catch (const LevelFault& fault) {
    return Report(fileName, fault.path, fault.message);
  }
}

// CheckLevel is not run here, so call ValidateLevelFile first on a level built in code if the text
// has to load again.
std::string SerializeLevelFile(const LevelFile& level) { return PrettyPrint(WriteLevel(level)); }

}  // namespace inkleap
