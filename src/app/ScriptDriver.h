#pragma once
// The headless driver: runs a scenario script against the running game, frame by frame.
// The game advances only inside `wait` and `frames` (and the frames a `draw` takes).
// Exit codes: 0 the script ran to its end, 1 an expectation failed, 2 a script error.
//
// Commands are looked up by their first two words ("dump prefs", "key back") and then by the
// first word alone ("wait"), so later layers of the game add their own (`tap`, `dump level` ...).

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Script.h"
#include "platform/core/Math.h"

namespace inkleap {

class Engine;

class ScriptDriver {
 public:
  enum class Outcome { Continue, ExpectationFailed, ScriptError };
  struct Step {
    Outcome outcome = Outcome::Continue;
    std::string message;  // why it stopped
  };
  using Handler = std::function<Step(ScriptDriver& driver, const std::vector<std::string>& args)>;
  // Checks a command's values before the first frame; the error message, or empty when they fit.
  using ValueCheck = std::function<std::string(const std::vector<std::string>& args)>;

  ScriptDriver(Engine& engine, std::ostream& out, std::ostream& err);

  // Adds a command: `name` is one or two words; `minArgs`/`maxArgs` count the words after it
  // (maxArgs -1: any number). `usage` is shown when the arguments do not fit; `check`, when
  // given, judges the values of every line of the command before the first frame.
  void Register(std::string name, int minArgs, int maxArgs, std::string usage, Handler handler,
                ValueCheck check = nullptr);
  // Checks that every command of the script is known, has the right number of arguments and
  // values its command accepts.
  Step Check(const std::vector<ScriptCommand>& script) const;
  // Runs the script; returns the process exit code.
  int Run(const std::vector<ScriptCommand>& script);

  // Runs `count` headless frames of 1/60 s.
  void Frames(int count);
  // A tap with the scripted finger: down in one frame, up in the next (screen pixels).
  void Tap(Vec2 screenPixels);
  // Draws a stroke with the scripted finger: down at the first point, one point per frame, up after
  // the last (screen pixels).
  void DrawStroke(const std::vector<Vec2>& screenPoints);
  Engine& GetEngine() { return engine_; }
  // Where dumps go (one JSON line each).
  std::ostream& Out() { return out_; }

  // Texts shown on screen right now (for `expect-text`): every shown UI text and button label.
  std::vector<std::string> ShownTexts() const;

  // Helpers for handlers: a failed step with a message.
  static Step ScriptError(std::string message) { return {Outcome::ScriptError, std::move(message)}; }
  static Step Failed(std::string message) { return {Outcome::ExpectationFailed, std::move(message)}; }
  static Step Ok() { return {}; }

 private:
  struct Command {
    int minArgs;
    int maxArgs;
    std::string usage;
    Handler handler;
    ValueCheck check;
  };
  // The registered command for a script line and how many of its words name it.
  const Command* Lookup(const ScriptCommand& command, size_t& nameWords) const;
  void RegisterBuiltins();

  Engine& engine_;
  std::ostream& out_;
  std::ostream& err_;
  std::map<std::string, Command> commands_;
  Vec2 lastPointer_{};  // where `up` without a point lifts the finger
};

// One dump line of JSON; bytes that are not UTF-8 become U+FFFD rather than failing the dump.
std::string DumpLine(const nlohmann::json& line);

// A key with the modifiers held with it, as `key ctrl+shift+z` names it.
struct KeyChord {
  char key = 0;      // InputEvent::key; 0 for modifiers alone ("shift+")
  uint8_t mods = 0;  // MOD_* bits
};
// Parses "[ctrl+][shift+][alt+]KEY": KEY a letter, a digit or space, enter, tab, backspace, delete,
// left, right, up, down; nothing for anything else.
std::optional<KeyChord> ParseKeyChord(std::string_view text);

// Parses a number argument; nothing when it is not one.
std::optional<double> ParseNumber(const std::string& text);

// An argument as an error line quotes it: at most 80 characters, "..." after a longer one.
std::string QuoteArgument(std::string_view argument);

}  // namespace inkleap
