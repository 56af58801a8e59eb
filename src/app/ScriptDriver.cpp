/*
 * Plays a parsed script against the engine and turns the result into an exit code. Run passes the
 * whole script through Check first, so a bad line stops it before a handler has run, then calls
 * the handlers in script order until one reports anything but Continue. Both use Lookup, which
 * settles how many words of a line are the command's name and so where its arguments begin. Tap
 * and DrawStroke feed the scripted finger one event at a time and step the engine after each.
 */
#include "app/ScriptDriver.h"

#include <charconv>
#include <chrono>
#include <thread>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "platform/ui/UiDriver.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"

namespace inkleap {

namespace {
constexpr int FRAMES_PER_SECOND = 60;
}  // namespace

// An indent of -1 keeps the value on one line, and line breaks inside strings come out escaped, so
// a dump never spans two lines.
std::string DumpLine(const nlohmann::json& line) {
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string QuoteArgument(std::string_view argument) {
  // Counted in bytes: when a two-byte character sits at bytes 79 and 80, the cut steps back to 79
  // and the result is 82 bytes with the dots.
  constexpr size_t MAX_QUOTED = 80;
  if (argument.size() <= MAX_QUOTED) return std::string(argument);
  // Cut at a character boundary, so the line stays UTF-8.
  size_t cut = MAX_QUOTED;
  while (cut > 0 && (static_cast<unsigned char>(argument[cut]) & 0xC0) == 0x80) --cut;
  return std::string(argument.substr(0, cut)) + "...";
}

std::optional<double> ParseNumber(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  // from_chars accepts a leading minus but not a plus, so the plus is stepped over here.
  if (!text.empty() && text.front() == '+') ++begin;
  auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
  // Parsing must reach the end of the text, so "12px" is refused. from_chars also reads "inf" and
  // "nan", which isfinite turns away.
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

ScriptDriver::ScriptDriver(Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine), out_(out), err_(err) {
  RegisterBuiltins();
}

void ScriptDriver::Register(std::string name, int minArgs, int maxArgs, std::string usage, Handler handler,
                            ValueCheck check) {
  // Registering a name a second time replaces the earlier command.
  commands_[std::move(name)] = Command{minArgs, maxArgs, std::move(usage), std::move(handler), std::move(check)};
}

// nameWords is written only when a command is found, so test the pointer before using it.
const ScriptDriver::Command* ScriptDriver::Lookup(const ScriptCommand& command, size_t& nameWords) const {
  if (!command.args.empty()) {
    auto two = commands_.find(command.verb + " " + command.args.front());
    if (two != commands_.end()) {
      nameWords = 2;
      return &two->second;
    }
  }
  auto one = commands_.find(command.verb);
  if (one == commands_.end()) return nullptr;
  nameWords = 1;
  return &one->second;
}

ScriptDriver::Step ScriptDriver::Check(const std::vector<ScriptCommand>& script) const {
  for (const ScriptCommand& command : script) {
    size_t nameWords = 0;
    const Command* found = Lookup(command, nameWords);
    const std::string where = "line " + std::to_string(command.line) + ": ";
    if (!found) {
      return ScriptError(where + "unknown command '" + QuoteArgument(command.verb) + "'");
    }
    // A second name word is still in args and must not count: "key back" found as two words has 1
    // - 1 = 0 arguments.
    const int args = static_cast<int>(command.args.size() - (nameWords - 1));
    if (args < found->minArgs || (found->maxArgs >= 0 && args > found->maxArgs)) {
      return ScriptError(where + "usage: " + found->usage);
    }
    if (found->check) {
      const std::vector<std::string> values(command.args.begin() + static_cast<std::ptrdiff_t>(nameWords - 1),
                                            command.args.end());
      if (std::string wrong = found->check(values); !wrong.empty()) return ScriptError(where + wrong);
    }
  }
  return Ok();
}

int ScriptDriver::Run(const std::vector<ScriptCommand>& script) {
  if (Step checked = Check(script); checked.outcome != Outcome::Continue) {
    err_ << checked.message << "\n";
    return 2;
  }
  for (const ScriptCommand& command : script) {
    size_t nameWords = 0;
    // Check has already found every line's command, so the pointer is used without a test.
    const Command* found = Lookup(command, nameWords);
    const std::vector<std::string> args(command.args.begin() + static_cast<std::ptrdiff_t>(nameWords - 1),
                                        command.args.end());
    const Step step = found->handler(*this, args);
    // Flushing after each handler puts its output out before an error line or the next command.
    out_.flush();
    if (step.outcome == Outcome::Continue) continue;
    err_ << "line " << command.line << ": " << step.message << "\n";
    return step.outcome == Outcome::ExpectationFailed ? 1 : 2;
  }
  return 0;
}

std::vector<std::string> ScriptDriver::ShownTexts() const {
  std::vector<std::string> texts;
  for (const UiElementInfo& e : CollectUi(engine_.GetScene())) texts.push_back(e.text);
  return texts;
}

void ScriptDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_.Frame(1.0 / FRAMES_PER_SECOND);
}

void ScriptDriver::Tap(Vec2 screenPixels) {
  // Earlier events are played out first so they cannot mix with the tap; the loop relies on frames
  // emptying the queue.
  ScriptedInput& finger = engine_.Scripted();
  while (!finger.Empty()) Frames(1);
  finger.Down(screenPixels);
  Frames(1);
  finger.Up(screenPixels);
  Frames(1);
  lastPointer_ = screenPixels;
}

void ScriptDriver::DrawStroke(const std::vector<Vec2>& screenPoints) {
  if (screenPoints.empty()) return;
  ScriptedInput& finger = engine_.Scripted();
  while (!finger.Empty()) Frames(1);  // what was queued before happens first, a frame each
  finger.Down(screenPoints.front());
  Frames(1);
  // Down has used the first point, so moves start at the second: three points take four frames,
  // and a single point acts like a tap.
  for (size_t i = 1; i < screenPoints.size(); ++i) {
    finger.Move(screenPoints[i]);
    Frames(1);
  }
  finger.Up(screenPoints.back());
  Frames(1);
  lastPointer_ = screenPoints.back();
}

}  // namespace inkleap
