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

std::string DumpLine(const nlohmann::json& line) {
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string QuoteArgument(std::string_view argument) {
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
  if (!text.empty() && text.front() == '+') ++begin;
  auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

ScriptDriver::ScriptDriver(Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine), out_(out), err_(err) {
  RegisterBuiltins();
}

void ScriptDriver::Register(std::string name, int minArgs, int maxArgs, std::string usage, Handler handler,
                            ValueCheck check) {
  commands_[std::move(name)] = Command{minArgs, maxArgs, std::move(usage), std::move(handler), std::move(check)};
}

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
    const Command* found = Lookup(command, nameWords);
    const std::vector<std::string> args(command.args.begin() + static_cast<std::ptrdiff_t>(nameWords - 1),
                                        command.args.end());
    const Step step = found->handler(*this, args);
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
  for (size_t i = 1; i < screenPoints.size(); ++i) {
    finger.Move(screenPoints[i]);
    Frames(1);
  }
  finger.Up(screenPoints.back());
  Frames(1);
  lastPointer_ = screenPoints.back();
}

std::optional<KeyChord> ParseKeyChord(std::string_view text) {
  KeyChord chord;
  for (;;) {
    const size_t plus = text.find('+');
    if (plus == std::string_view::npos) break;
    const std::string_view mod = text.substr(0, plus);
    if (mod == "ctrl") {
      chord.mods |= MOD_CTRL;
    } else if (mod == "shift") {
      chord.mods |= MOD_SHIFT;
    } else if (mod == "alt") {
      chord.mods |= MOD_ALT;
    } else {
      return std::nullopt;
    }
    text.remove_prefix(plus + 1);
  }
  if (text.empty()) return chord;  // modifiers only ("shift+")
  if (text.size() == 1 && ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= '0' && text[0] <= '9'))) {
    chord.key = text[0];
    return chord;
  }
  static constexpr std::pair<std::string_view, char> NAMED[] = {
      {"space", keys::SPACE}, {"enter", keys::ENTER}, {"tab", keys::TAB},   {"backspace", keys::BACKSPACE},
      {"delete", keys::DELETE}, {"left", keys::LEFT}, {"right", keys::RIGHT}, {"up", keys::UP},
      {"down", keys::DOWN}};
  for (const auto& [name, key] : NAMED) {
    if (text == name) {
      chord.key = key;
      return chord;
    }
  }
  return std::nullopt;
}

void ScriptDriver::RegisterBuiltins() {
  Register("wait", 1, 1, "wait SECONDS", [](ScriptDriver& d, const auto& args) {
    const std::optional<double> seconds = ParseNumber(args[0]);
    if (!seconds || *seconds < 0 || *seconds > MAX_SCRIPT_SECONDS) {
      return ScriptError("wait needs a number of seconds from 0 to a week");
    }
    d.Frames(static_cast<int>(std::lround(*seconds * FRAMES_PER_SECOND)));
    return Ok();
  });
  Register("frames", 1, 1, "frames N", [](ScriptDriver& d, const auto& args) {
    const std::optional<double> n = ParseNumber(args[0]);
    if (!n || *n < 0 || *n != std::floor(*n) || *n > MAX_SCRIPT_SECONDS * FRAMES_PER_SECOND) {
      return ScriptError("frames needs a whole number >= 0 (at most a week of frames)");
    }
    d.Frames(static_cast<int>(*n));
    return Ok();
  });
  Register("clock set", 1, 1, "clock set YYYY-MM-DDTHH:MM:SS", [](ScriptDriver& d, const auto& args) {
    ScriptedClock* clock = d.GetEngine().GetScriptedClock();
    if (!clock) return ScriptError("the clock is not scripted in this run");
    Result<DateTime> when = ParseIsoLocal(args[0]);
    if (!when) return ScriptError("clock set: " + when.ErrorMessage());
    clock->Set(*when);
    return Ok();
  });
  Register("clock", 1, 1, "clock +SECONDS", [](ScriptDriver& d, const auto& args) {
    ScriptedClock* clock = d.GetEngine().GetScriptedClock();
    if (!clock) return ScriptError("the clock is not scripted in this run");
    const std::optional<double> seconds = args[0].starts_with('+') ? ParseNumber(args[0]) : std::nullopt;
    if (!seconds) return ScriptError("usage: clock +SECONDS or clock set YYYY-MM-DDTHH:MM:SS");
    if (*seconds < 0 || *seconds > 100 * 365 * 24 * 3600.0) return ScriptError("clock + moves forward by at most a century");
    clock->AdvanceSeconds(*seconds);
    return Ok();
  });
  Register("net", 1, 1, "net on | net off", [](ScriptDriver& d, const auto& args) {
    ScriptedNetworkStatus* net = d.GetEngine().GetScriptedNetwork();
    if (!net) return ScriptError("the network is not scripted in this run");
    if (args[0] != "on" && args[0] != "off") return ScriptError("usage: net on | net off");
    net->SetReachable(args[0] == "on");
    return Ok();
  });
  Register("key", 1, 1, "key back | key pageup|pagedown|home|end | key [ctrl+][shift+][alt+]KEY",
           [](ScriptDriver& d, const auto& args) {
    const std::string& name = args[0];
    static const std::pair<const char*, NavKey> NAV[] = {
        {"pageup", NavKey::PageUp}, {"pagedown", NavKey::PageDown}, {"home", NavKey::Home}, {"end", NavKey::End}};
    if (name == "back") {
      d.GetEngine().Scripted().Back();
      return Ok();
    }
    for (const auto& [word, key] : NAV) {
      if (name == word) {
        d.GetEngine().Scripted().Navigation(key);
        return Ok();
      }
    }
    const std::optional<KeyChord> chord = ParseKeyChord(name);
    if (!chord) {
      return ScriptError("usage: key back | key pageup|pagedown|home|end | key [ctrl+][shift+][alt+]KEY (a to z, "
                         "0 to 9, space, enter, tab, backspace, delete, left, right, up, down)");
    }
    d.GetEngine().Scripted().Key(chord->key, chord->mods);
    return Ok();
  });
  Register("hold", 1, 1, "hold none | hold shift|ctrl|alt[+...]", [](ScriptDriver& d, const auto& args) {
    const std::optional<KeyChord> chord = args[0] == "none" ? KeyChord{} : ParseKeyChord(args[0] + "+");
    if (!chord) return ScriptError("usage: hold none | hold shift|ctrl|alt[+...]");
    d.GetEngine().Scripted().Hold(chord->mods);
    return Ok();
  });
  Register("focus", 1, 1, "focus off | focus on", [](ScriptDriver& d, const auto& args) {
    if (args[0] != "on" && args[0] != "off") return ScriptError("usage: focus off | focus on");
    d.GetEngine().Scripted().Push(args[0] == "on" ? InputEvent::FocusGained() : InputEvent::FocusLost());
    return Ok();
  });
  Register("wheel", 1, 1, "wheel NOTCHES", [](ScriptDriver& d, const auto& args) {
    const std::optional<double> notches = ParseNumber(args[0]);
    if (!notches || *notches == 0 || std::fabs(*notches) > 100) {
      return ScriptError("wheel needs a number of notches, not 0, at most 100 either way (positive: up)");
    }
    d.GetEngine().Scripted().Wheel(static_cast<float>(*notches));
    return Ok();
  });
  Register("down", 2, 2, "down X Y", [](ScriptDriver& d, const auto& args) {
    const std::optional<Vec2> p = WorldArgToScreen(d.GetEngine(), args[0], args[1]);
    if (!p) return ScriptError("down needs two numbers");
    d.GetEngine().Scripted().Down(*p);
    d.lastPointer_ = *p;
    return Ok();
  });
  Register("move", 2, 2, "move X Y", [](ScriptDriver& d, const auto& args) {
    const std::optional<Vec2> p = WorldArgToScreen(d.GetEngine(), args[0], args[1]);
    if (!p) return ScriptError("move needs two numbers");
    d.GetEngine().Scripted().Move(*p);
    d.lastPointer_ = *p;
    return Ok();
  });
  Register("up", 0, 2, "up [X Y]", [](ScriptDriver& d, const auto& args) {
    std::optional<Vec2> p;
    if (args.size() == 2) {
      p = WorldArgToScreen(d.GetEngine(), args[0], args[1]);
      if (!p) return ScriptError("up needs two numbers or none");
    } else if (!args.empty()) {
      return ScriptError("usage: up [X Y]");
    }
    d.GetEngine().Scripted().Up(p.value_or(d.lastPointer_));
    return Ok();
  });
  Register("draw", 2, -1, "draw X Y X Y ...", [](ScriptDriver& d, const auto& args) {
    if (args.size() % 2 != 0) return ScriptError("draw needs pairs of numbers");
    std::vector<Vec2> points;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
      const std::optional<Vec2> p = WorldArgToScreen(d.GetEngine(), args[i], args[i + 1]);
      if (!p) return ScriptError("draw needs pairs of numbers");
      points.push_back(*p);
    }
    d.DrawStroke(points);
    return Ok();
  });
  Register("dump prefs", 0, 0, "dump prefs", [](ScriptDriver& d, const auto&) {
    nlohmann::json line = nlohmann::json::object();
    for (const PrefEntry& e : d.GetEngine().Prefs().Entries()) {
      switch (e.type) {
        case PrefEntry::Type::Int: line[e.key] = e.intValue; break;
        case PrefEntry::Type::Float: line[e.key] = ShortestDouble(e.floatValue); break;
        case PrefEntry::Type::String: line[e.key] = e.stringValue; break;
      }
    }
    d.Out() << line.dump() << "\n";
    return Ok();
  });
  Register("dump analytics", 0, 0, "dump analytics", [](ScriptDriver& d, const auto&) {
    const RecordingAnalytics* recorded = d.GetEngine().GetScene().Services().Find<RecordingAnalytics>();
    if (!recorded) return ScriptError("analytics are not recorded in this run");
    d.Out() << nlohmann::json(recorded->Names()).dump() << "\n";
    return Ok();
  });
  // The notifications pending (with the local time each is due) and those posted so far, and
  // whether the closed-game timer is on.
  Register("dump notifications", 0, 0, "dump notifications", [](ScriptDriver& d, const auto&) {
    const ServiceRegistry& services = d.GetEngine().GetScene().Services();
    const RecordingPoster* posted = services.Find<RecordingPoster>();
    const IClock* clock = services.Find<IClock>();
    if (!posted || !clock) return ScriptError("notifications are not recorded in this run");
    nlohmann::json scheduled = nlohmann::json::array();
    for (const LocalNotification& n : d.GetEngine().Notifications().Pending()) {
      scheduled.push_back({{"id", n.id},
                           {"at", clock->ToLocal(n.fireUtc).ToIsoText()},
                           {"title", n.title},
                           {"message", n.message}});
    }
    nlohmann::json shown = nlohmann::json::array();
    for (const PostedNotification& p : posted->Posted()) {
      shown.push_back({{"id", p.notification.id},
                       {"at", p.postedLocal.ToIsoText()},
                       {"title", p.notification.title},
                       {"message", p.notification.message}});
    }
    const IClosedGameTimer* timer = services.Find<IClosedGameTimer>();
    d.Out() << nlohmann::json{{"scheduled", scheduled},
                              {"posted", shown},
                              {"whileClosed", timer && timer->Enabled()}}
                   .dump()
            << "\n";
    return Ok();
  });
  // The player's answer to the rewarded video or interstitial on screen; the game hears it from the
  // next frame on. Nothing on screen is a script error.
  Register("ad complete", 0, 0, "ad complete", [](ScriptDriver& d, const auto&) {
    IAdNetwork* ads = d.GetEngine().GetScene().Services().Find<IAdNetwork>();
    if (!ads) return ScriptError("there is no ad network in this run");
    const Result<void> answered = ads->CompletePending();
    if (!answered) return ScriptError("ad complete: " + answered.ErrorMessage());
    return Ok();
  });
  Register("ad close", 0, 0, "ad close", [](ScriptDriver& d, const auto&) {
    IAdNetwork* ads = d.GetEngine().GetScene().Services().Find<IAdNetwork>();
    if (!ads) return ScriptError("there is no ad network in this run");
    const Result<void> answered = ads->ClosePending();
    if (!answered) return ScriptError("ad close: " + answered.ErrorMessage());
    return Ok();
  });
  Register("tap", 1, 1, "tap \"LABEL\"", [](ScriptDriver& d, const auto& args) {
    const std::optional<UiTapTarget> target = FindTapTarget(d.GetEngine().GetScene(), args[0]);
    if (!target) return ScriptError("no shown, interactable button \"" + args[0] + "\" to tap");
    d.Tap(target->screenPosition);
    return Ok();
  });
  Register("tap-at", 2, 2, "tap-at X Y", [](ScriptDriver& d, const auto& args) {
    const std::optional<double> x = ParseNumber(args[0]), y = ParseNumber(args[1]);
    if (!x || !y) return ScriptError("tap-at needs two numbers (a point of the 540 x 960 screen)");
    d.Tap(d.GetEngine().Input().VirtualToScreen({static_cast<float>(*x), static_cast<float>(*y)}));
    return Ok();
  });
  Register("dump ui", 0, 0, "dump ui", [](ScriptDriver& d, const auto&) {
    nlohmann::json line = nlohmann::json::array();
    for (const UiElementInfo& e : CollectUi(d.GetEngine().GetScene())) {
      line.push_back({{"path", e.path}, {"text", e.text}, {"button", e.isButton}, {"interactable", e.interactable}});
    }
    d.Out() << line.dump() << "\n";
    return Ok();
  });
  Register("screenshot", 1, 1, "screenshot FILE.png", [](ScriptDriver& d, const auto& args) {
    Result<void> saved = d.GetEngine().Screenshot(args[0]);
    if (!saved) return ScriptError("screenshot: " + saved.ErrorMessage());
    return Ok();
  });
  // Typing into the text field that has the keyboard, and Backspace.
  Register("type", 1, 1, "type \"TEXT\"", [](ScriptDriver& d, const auto& args) {
    d.GetEngine().Scripted().Type(args[0]);
    d.Frames(1);
    return Ok();
  });
  Register("key backspace", 0, 0, "key backspace", [](ScriptDriver& d, const auto&) {
    d.GetEngine().Scripted().Erase();
    // Besides the erase a text field takes, the key itself (the editor deletes its selection).
    d.GetEngine().Scripted().Key(keys::BACKSPACE);
    d.Frames(1);
    return Ok();
  });
  Register("dump clipboard", 0, 0, "dump clipboard", [](ScriptDriver& d, const auto&) {
    const RecordingClipboard* clipboard = d.GetEngine().GetScene().Services().Find<RecordingClipboard>();
    if (!clipboard) return ScriptError("the clipboard is not recorded in this run");
    d.Out() << nlohmann::json(clipboard->Text()).dump() << "\n";
    return Ok();
  });
  // Runs frames until a shown text contains TEXT, for answers from a real server on this machine,
  // which come after real time rather than after a number of frames; at most SECONDS of real time.
  Register("await-text", 1, 2, "await-text \"TEXT\" [SECONDS]", [](ScriptDriver& d, const auto& args) {
    const std::optional<double> seconds = args.size() > 1 ? ParseNumber(args[1]) : std::optional<double>(10);
    if (!seconds || *seconds <= 0 || *seconds > 600) return ScriptError("await-text waits 0 to 600 real seconds");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(*seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      for (const std::string& shown : d.ShownTexts()) {
        if (shown.find(args[0]) != std::string::npos) return Ok();
      }
      d.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Failed("no shown text contained \"" + args[0] + "\" within " + std::to_string(static_cast<int>(std::lround(*seconds))) + " s");
  });
  Register("expect-text", 1, 1, "expect-text \"TEXT\"", [](ScriptDriver& d, const auto& args) {
    for (const std::string& shown : d.ShownTexts()) {
      if (shown.find(args[0]) != std::string::npos) return Ok();
    }
    return Failed("no shown text contains \"" + args[0] + "\"");
  });
  Register("expect-no-text", 1, 1, "expect-no-text \"TEXT\"", [](ScriptDriver& d, const auto& args) {
    for (const std::string& shown : d.ShownTexts()) {
      if (shown.find(args[0]) != std::string::npos) return Failed("a shown text contains \"" + args[0] + "\": " + shown);
    }
    return Ok();
  });
}

}  // namespace inkleap
