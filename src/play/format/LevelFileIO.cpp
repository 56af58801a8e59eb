#include "play/format/LevelFileIO.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "play/format/LevelLimits.h"
#include "play/format/LevelFormat_internal.h"

namespace inkleap {
namespace {

// Rejects a key that appears twice in one object, which the JSON reader would otherwise settle
// silently by keeping one of the two values, and an object or array longer than any level has,
// before the reader spends time on it (each member joins its object by a linear search).
class DocumentGuard {
 public:
  bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        CountElement();
        frames_.emplace_back().isArray = event == Json::parse_event_t::array_start;
        break;
      case Json::parse_event_t::key: {
        Frame& frame = frames_.back();
        frame.key = parsed.get<std::string>();
        if (!frame.keys.insert(frame.key).second) throw LevelFault{CurrentPath().Text(), "appears twice in its object"};
        if (frame.keys.size() > MAX_OBJECT_FIELDS) {
          throw LevelFault{CurrentPath().Text(),
                           "is one field too many: an object has at most " + std::to_string(MAX_OBJECT_FIELDS)};
        }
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
    if (frames_.empty() || !frames_.back().isArray) return;
    if (++frames_.back().elements > MAX_ARRAY_ELEMENTS) {
      throw LevelFault{CurrentPath().Text(),
                       "is one element too many: an array has at most " + std::to_string(MAX_ARRAY_ELEMENTS)};
    }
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

// `text` with its control characters written as JSON escapes: a key or a value the file spells
// with a line break ("a\nb") stays on the report's one line.
std::string OnOneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      constexpr const char* HEX = "0123456789abcdef";
      line += "\\u00";
      line += HEX[byte >> 4];
      line += HEX[byte & 0xf];
    } else {
      line += c;
    }
  }
  return line;
}

Error Report(std::string_view fileName, const std::string& where, const std::string& message) {
  Error error{std::string(fileName) + ": " + OnOneLine(where) + ": " + OnOneLine(message)};
  DebugLog(error.message);
  return error;
}

}  // namespace

namespace {

// The document of a level's text, or the fault that stops it being one.
Result<Json> ParseDocument(std::string_view json, std::string_view fileName) {
  Result<Json> document = Error{""};
  try {
    DocumentGuard guard;
    document = ParseJson<Json>(json, {.maxBytes = MAX_LEVEL_FILE_BYTES, .maxDepth = MAX_LEVEL_JSON_DEPTH},
                               [&guard](int depth, Json::parse_event_t event, Json& parsed) {
                                 return guard(depth, event, parsed);
                               });
  } catch (const LevelFault& fault) {
    return Report(fileName, fault.path, fault.message);
  }
  if (!document) {
    Error error{std::string(fileName) + ": " + document.ErrorMessage()};
    DebugLog(error.message);
    return error;
  }
  return document;
}

}  // namespace

Result<LevelFile> ParseLevelFileUnchecked(std::string_view json, std::string_view fileName) {
  Result<Json> document = ParseDocument(json, fileName);
  if (!document) return Error{document.ErrorMessage()};
  try {
    return ReadLevel(*document);
  } catch (const LevelFault& fault) {
    return Report(fileName, fault.path, fault.message);
  }
}

Result<LevelFile> ParseLevelFile(std::string_view json, std::string_view fileName, const LevelRules& rules) {
  Result<Json> document = ParseDocument(json, fileName);
  if (!document) return Error{document.ErrorMessage()};
  try {
    LevelFile level = ReadLevel(*document);
    CheckLevel(level, rules);
    return level;
  } catch (const LevelFault& fault) {
    return Report(fileName, fault.path, fault.message);
  }
}

Result<LevelFile> LoadLevelFile(const std::filesystem::path& file, const LevelRules& rules) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Report(file.string(), "the file", std::string("cannot be read: ") + std::strerror(errno));
  // A file far past the ceiling is refused before it is read into memory.
  std::error_code sizeError;
  if (const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
      !sizeError && size > MAX_LEVEL_FILE_BYTES) {
    return Report(file.string(), "the file",
                  "is " + std::to_string(size) + " bytes, more than the " + std::to_string(MAX_LEVEL_FILE_BYTES) +
                      " allowed");
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Report(file.string(), "the file", "reading failed");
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
