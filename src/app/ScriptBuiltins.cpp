// The driver's own commands: time, clock, network, finger, keys, ads, taps, dumps, screenshots and
// expectations. Each command whose values can be wrong has one parser, used both by the check of
// the whole script before the first frame and by the command itself.

#include <charconv>
#include <chrono>
#include <cmath>
#include <ostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/ScriptDriver.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Camera.h"
#include "platform/input/ScriptedInput.h"
#include "platform/notify/ClosedGameTimer.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/notify/RecordingPoster.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Engine.h"
#include "platform/services/AnalyticsRecording.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"
#include "platform/services/ScriptedClock.h"
#include "platform/services/ScriptedNetworkStatus.h"
#include "platform/ui/UiDriver.h"

namespace inkleap {

namespace {

// Turns the seconds of a script into frames, and bounds how many frames one command may run.
constexpr int FRAMES_PER_SECOND = 60;
// Longest stretch one command may run or move the clock: a week, far beyond any scenario.
constexpr double MAX_SCRIPT_SECONDS = 7 * 24 * 3600.0;
// Longest step of `clock +`: a century.
constexpr double MAX_CLOCK_STEP_SECONDS = 100 * 365 * 24 * 3600.0;

// A float as its shortest decimal form, so 0.1f dumps as 0.1.
double ShortestDouble(float value) {
  // A plain conversion of 0.1f to double would print as 0.10000000149011612. Writing the float as
  // its shortest text, "0.1", and reading that as a double gives the number a reader expects. 32
  // characters are enough for the shortest form of a float.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc{}) return value;
  return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

// A parsed value, or the error line's text.
template <class T>
struct Parsed {
  // Either this is set and the error is empty, or this is empty and the error says why. CheckWith
  // passes on only the error, so a parser that fails must not leave it empty.
  std::optional<T> value;
  std::string error;
};

Parsed<int> WaitFrames(const std::string& arg) {
  const std::optional<double> seconds = ParseNumber(arg);
  if (!seconds || *seconds < 0 || *seconds > MAX_SCRIPT_SECONDS) {
    return {{}, "wait needs a number of seconds from 0 to a week, not " + QuoteArgument(arg)};
  }
  // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 0.6 and becomes 1, and 0.008 s is
  // 0.48 and becomes none. A week is 36288000 frames, which fits an int.
  return {static_cast<int>(std::lround(*seconds * FRAMES_PER_SECOND)), {}};
}

Parsed<int> FrameCount(const std::string& arg) {
  const std::optional<double> n = ParseNumber(arg);
  // Comparing with the floor refuses fractions such as 1.5 instead of cutting them off, and the
  // upper limit keeps the cast to int within range.
  if (!n || *n < 0 || *n != std::floor(*n) || *n > MAX_SCRIPT_SECONDS * FRAMES_PER_SECOND) {
    return {{}, "frames needs a whole number >= 0 (at most a week of frames), not " + QuoteArgument(arg)};
  }
  return {static_cast<int>(*n), {}};
}

Parsed<DateTime> ClockSetting(const std::string& arg) {
  Result<DateTime> when = ParseIsoLocal(arg);
  if (!when) return {{}, "clock set: " + when.ErrorMessage()};
  // The clock reads within its span anyway; a script asking past it is a mistake worth naming.
  if (when->year < 1970 || when->year > 9899) {
    return {{}, "clock set: " + QuoteArgument(arg) + " lies outside the clock's years 1970 to 9899"};
  }
  return {*when, {}};
}

Parsed<double> ClockStep(const std::string& arg) {
  // The plus is tested first, so `clock 5` gets the usage line and is not taken as a step.
  // ParseNumber is then given the text with its plus still on.
  const std::optional<double> seconds = arg.starts_with('+') ? ParseNumber(arg) : std::nullopt;
  if (!seconds) return {{}, "usage: clock +SECONDS or clock set YYYY-MM-DDTHH:MM:SS"};
  if (*seconds < 0 || *seconds > MAX_CLOCK_STEP_SECONDS) return {{}, "clock + moves forward by at most a century"};
  return {*seconds, {}};
}

// The real seconds `await-text` waits at most: its second argument, 10 when absent.
Parsed<double> AwaitSeconds(const std::vector<std::string>& args) {
  // Zero is refused along with negative numbers, because the wait loop would end before it looked
  // at the texts once.
  const std::optional<double> seconds = args.size() > 1 ? ParseNumber(args[1]) : std::optional<double>(10);
  if (!seconds || *seconds <= 0 || *seconds > 600) return {{}, "await-text waits 0 to 600 real seconds"};
  return {*seconds, {}};
}

// Like the other checks here, returns an empty text when the arguments are good and the error line
// otherwise. Reading args[0] relies on the command being registered with exactly one argument.
std::string CheckNet(const std::vector<std::string>& args) {
  return args[0] == "on" || args[0] == "off" ? "" : "usage: net on | net off";
}

// The navigation keys `key` names.
constexpr std::pair<const char*, NavKey> NAV_KEYS[] = {
    {"pageup", NavKey::PageUp}, {"pagedown", NavKey::PageDown}, {"home", NavKey::Home}, {"end", NavKey::End}};

std::string CheckKey(const std::vector<std::string>& args) {
  const std::string& name = args[0];
  // "back" and the words of NAV_KEYS are no chords for ParseKeyChord, so they are tested beside
  // it. A key added to NAV_KEYS is accepted here and sent by the command without further change.
  if (name == "back" || ParseKeyChord(name)) return "";
  for (const auto& [word, key] : NAV_KEYS) {
    if (name == word) return "";
  }
  return "usage: key back | key backspace | key pageup | key pagedown | key home | key end | "
         "key [ctrl+][shift+][alt+]KEY (KEY a to z, 0 to 9, space, enter, tab, delete, left, right, up, down)";
}

std::string CheckHold(const std::vector<std::string>& args) {
  // The added plus makes ParseKeyChord read each word as a modifier: "ctrl+shift" becomes
  // "ctrl+shift+", two modifiers and no key. A plain key such as "a" becomes "a+" and is refused,
  // because "a" is no modifier.
  return args[0] == "none" || ParseKeyChord(args[0] + "+") ? "" : "usage: hold none | hold shift|ctrl|alt[+...]";
}

Parsed<float> WheelNotches(const std::string& arg) {
  const std::optional<double> notches = ParseNumber(arg);
  // Zero would turn nothing, so it is refused as a mistake; fabs applies the same limit to both
  // directions, and fractions such as 0.5 pass.
  if (!notches || *notches == 0 || std::fabs(*notches) > 100) {
    return {{}, "wheel needs a number of notches, not 0, at most 100 either way (positive: up)"};
  }
  return {static_cast<float>(*notches), {}};
}

std::string CheckFocus(const std::vector<std::string>& args) {
  return args[0] == "on" || args[0] == "off" ? "" : "usage: focus off | focus on";
}

// Every argument from `first` on is a number, with `what` naming the command in the error.
std::string CheckNumbers(const std::vector<std::string>& args, size_t first, const std::string& what) {
  // An empty list passes, which `up` without a point relies on.
  for (size_t i = first; i < args.size(); ++i) {
    if (!ParseNumber(args[i])) return what + ", not " + QuoteArgument(args[i]);
  }
  return "";
}

// A world point from two arguments, as screen pixels through the main camera.
std::optional<Vec2> WorldArgToScreen(Engine& engine, const std::string& x, const std::string& y) {
  const std::optional<double> wx = ParseNumber(x), wy = ParseNumber(y);
  if (!wx || !wy) return std::nullopt;
  const Vec2 world{static_cast<float>(*wx), static_cast<float>(*wy)};
  // The camera is read when the command runs, so the same numbers can give other pixels later. In
  // a scene without a main camera the numbers are used as pixels unchanged.
  Camera* camera = Camera::Main(engine.GetScene());
  return camera ? camera->WorldToScreen(world) : world;
}

// Makes the check before the first frame out of a one-argument parser: the value is thrown away
// and the error kept, which is empty for a good argument. The command parses the same text again
// when it runs.
template <class T>
ScriptDriver::ValueCheck CheckWith(Parsed<T> (*parse)(const std::string&)) {
  return [parse](const std::vector<std::string>& args) { return parse(args[0]).error; };
}

}  // namespace

// Takes modifiers off the front as long as a plus is left, then reads the remaining word as the
// key. "ctrl+shift+z" sets the ctrl bit, then the shift bit, and leaves "z". The order of
// modifiers does not matter and a repeated one changes nothing, but an unknown one refuses the
// whole chord.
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
  // A letter or digit is its own key code. Capitals are refused: shift is written as a modifier,
  // "shift+a".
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

// The numbers after a command's name are the fewest and the most arguments it takes, with -1 for
// no upper limit. Then come the usage, the function that runs it and, where the arguments alone
// can show a mistake, the check. A check sees only the words, so whatever depends on the engine or
// the scene is tested when the command runs.
void ScriptDriver::RegisterBuiltins() {
  Register(
      "wait", 1, 1, "wait SECONDS",
      [](ScriptDriver& d, const auto& args) {
        const Parsed<int> frames = WaitFrames(args[0]);
        if (!frames.value) return ScriptError(frames.error);
        d.Frames(*frames.value);
        return Ok();
      },
      CheckWith(WaitFrames));
  Register(
      "frames", 1, 1, "frames N",
      [](ScriptDriver& d, const auto& args) {
        const Parsed<int> frames = FrameCount(args[0]);
        if (!frames.value) return ScriptError(frames.error);
        d.Frames(*frames.value);
        return Ok();
      },
      CheckWith(FrameCount));
  Register(
      "clock set", 1, 1, "clock set YYYY-MM-DDTHH:MM:SS",
      [](ScriptDriver& d, const auto& args) {
        ScriptedClock* clock = d.GetEngine().GetScriptedClock();
        // Only the running engine knows whether its clock is scripted, so this cannot be found by
        // the check beforehand.
        if (!clock) return ScriptError("the clock is not scripted in this run");
        const Parsed<DateTime> when = ClockSetting(args[0]);
        if (!when.value) return ScriptError(when.error);
        clock->Set(*when.value);
        return Ok();
      },
      CheckWith(ClockSetting));
  Register(
      "clock", 1, 1, "clock +SECONDS",
      [](ScriptDriver& d, const auto& args) {
        ScriptedClock* clock = d.GetEngine().GetScriptedClock();
        if (!clock) return ScriptError("the clock is not scripted in this run");
        const Parsed<double> step = ClockStep(args[0]);
        if (!step.value) return ScriptError(step.error);
        // Moves the clock without running a frame, unlike `wait`, which runs the frames of the
        // time it is given.
        clock->AdvanceSeconds(*step.value);
        return Ok();
      },
      CheckWith(ClockStep));
  Register(
      "net", 1, 1, "net on | net off",
      [](ScriptDriver& d, const auto& args) {
        ScriptedNetworkStatus* net = d.GetEngine().GetScriptedNetwork();
        if (!net) return ScriptError("the network is not scripted in this run");
        if (std::string wrong = CheckNet(args); !wrong.empty()) return ScriptError(wrong);
        // CheckNet has let only "on" and "off" through, so whatever is not "on" means off.
        net->SetReachable(args[0] == "on");
        return Ok();
      },
      CheckNet);
  Register(
      "key", 1, 1, "key back | key backspace | key pageup | key pagedown | key home | key end | key [ctrl+][shift+][alt+]KEY",
      [](ScriptDriver& d, const auto& args) {
        if (std::string wrong = CheckKey(args); !wrong.empty()) return ScriptError(wrong);
        // "back" and the navigation keys go through calls of their own and have to be handled
        // before the chord below, which cannot read them.
        if (args[0] == "back") {
          d.GetEngine().Scripted().Back();
          return Ok();
        }
        for (const auto& [word, key] : NAV_KEYS) {
          if (args[0] == word) {
            d.GetEngine().Scripted().Navigation(key);
            return Ok();
          }
        }
        const std::optional<KeyChord> chord = ParseKeyChord(args[0]);
        // The chord holds a value here: CheckKey passed the word, and the words that are no chords
        // have returned already.
        d.GetEngine().Scripted().Key(chord->key, chord->mods);
        return Ok();
      },
      CheckKey);
  Register(
      "hold", 1, 1, "hold none | hold shift|ctrl|alt[+...]",
      [](ScriptDriver& d, const auto& args) {
        if (std::string wrong = CheckHold(args); !wrong.empty()) return ScriptError(wrong);
        // "none" becomes a chord without modifiers, which lets go of all of them. Otherwise the
        // plus is added just as CheckHold does, so the text that runs is the text that was
        // checked.
        const std::optional<KeyChord> chord = args[0] == "none" ? KeyChord{} : ParseKeyChord(args[0] + "+");
        d.GetEngine().Scripted().Hold(chord->mods);
        return Ok();
      },
      CheckHold);
  Register(
      "focus", 1, 1, "focus off | focus on",
      [](ScriptDriver& d, const auto& args) {
        if (std::string wrong = CheckFocus(args); !wrong.empty()) return ScriptError(wrong);
        d.GetEngine().Scripted().Push(args[0] == "on" ? InputEvent::FocusGained() : InputEvent::FocusLost());
        return Ok();
      },
      CheckFocus);
  Register(
      "wheel", 1, 1, "wheel NOTCHES",
      [](ScriptDriver& d, const auto& args) {
        const Parsed<float> notches = WheelNotches(args[0]);
        if (!notches.value) return ScriptError(notches.error);
        d.GetEngine().Scripted().Wheel(*notches.value);
        return Ok();
      },
      CheckWith(WheelNotches));
  // Registers `down` and `move`, which differ only in the input call handed in as `press`. The
  // functions it registers run long after this one has returned, so they keep copies of `what` and
  // `press`.
  const auto finger = [this](const char* name, auto press) {
    const std::string what = std::string(name) + " needs two numbers";
    Register(
        name, 2, 2, std::string(name) + " X Y",
        [what, press](ScriptDriver& d, const auto& args) {
          const std::optional<Vec2> p = WorldArgToScreen(d.GetEngine(), args[0], args[1]);
          if (!p) return ScriptError(what);
          press(d.GetEngine().Scripted(), *p);
          // Kept for an `up` without numbers. It is in screen pixels, so if the camera moves in
          // between, the finger still lifts at the same spot on the screen.
          d.lastPointer_ = *p;
          return Ok();
        },
        [what](const std::vector<std::string>& args) { return CheckNumbers(args, 0, what); });
  };
  finger("down", [](ScriptedInput& input, Vec2 p) { input.Down(p); });
  finger("move", [](ScriptedInput& input, Vec2 p) { input.Move(p); });
  Register(
      "up", 0, 2, "up [X Y]",
      [](ScriptDriver& d, const auto& args) {
        std::optional<Vec2> p;
        // The registration allows 0 to 2 arguments, which lets a single one through, so that case
        // is refused here and in the check.
        if (args.size() == 2) {
          p = WorldArgToScreen(d.GetEngine(), args[0], args[1]);
          if (!p) return ScriptError("up needs two numbers or none");
        } else if (!args.empty()) {
          return ScriptError("usage: up [X Y]");
        }
        d.GetEngine().Scripted().Up(p.value_or(d.lastPointer_));
        return Ok();
      },
      [](const std::vector<std::string>& args) {
        if (args.size() == 1) return std::string("usage: up [X Y]");
        return CheckNumbers(args, 0, "up needs two numbers or none");
      });
  Register(
      "draw", 2, -1, "draw X Y X Y ...",
      [](ScriptDriver& d, const auto& args) {
        if (args.size() % 2 != 0) return ScriptError("draw needs pairs of numbers");
        std::vector<Vec2> points;
        // Each pair is one point: `draw 0 0 1 0 1 1` gives a stroke through three points.
        for (size_t i = 0; i + 1 < args.size(); i += 2) {
          const std::optional<Vec2> p = WorldArgToScreen(d.GetEngine(), args[i], args[i + 1]);
          if (!p) return ScriptError("draw needs pairs of numbers");
          points.push_back(*p);
        }
        // All points are turned into pixels before the stroke begins, so a camera that moves while
        // it is drawn does not bend it.
        d.DrawStroke(points);
        return Ok();
      },
      [](const std::vector<std::string>& args) {
        if (args.size() % 2 != 0) return std::string("draw needs pairs of numbers");
        return CheckNumbers(args, 0, "draw needs pairs of numbers");
      });
  // Dumps replace bytes that are not UTF-8 (a damaged stored key or value) instead of failing.
  Register("dump prefs", 0, 0, "dump prefs", [](ScriptDriver& d, const auto&) {
    // Starts as an object, because a default json value is null and an empty store has to dump as
    // {}. The keys come out sorted, whatever order the store lists them in.
    nlohmann::json line = nlohmann::json::object();
    for (const PrefEntry& e : d.GetEngine().Prefs().Entries()) {
      switch (e.type) {
        case PrefEntry::Type::Int: line[e.key] = e.intValue; break;
        case PrefEntry::Type::Float: line[e.key] = ShortestDouble(e.floatValue); break;
        case PrefEntry::Type::String: line[e.key] = e.stringValue; break;
      }
    }
    d.Out() << DumpLine(line) << "\n";
    return Ok();
  });
  Register("dump analytics", 0, 0, "dump analytics", [](ScriptDriver& d, const auto&) {
    const RecordingAnalytics* recorded = d.GetEngine().GetScene().Services().Find<RecordingAnalytics>();
    if (!recorded) return ScriptError("analytics are not recorded in this run");
    d.Out() << DumpLine(nlohmann::json(recorded->Names())) << "\n";
    return Ok();
  });
  // The notifications pending (with the local time each is due) and those posted so far, and
  // whether the closed-game timer is on.
  Register("dump notifications", 0, 0, "dump notifications", [](ScriptDriver& d, const auto&) {
    const ServiceRegistry& services = d.GetEngine().GetScene().Services();
    const RecordingPoster* posted = services.Find<RecordingPoster>();
    const IClock* clock = services.Find<IClock>();
    // Both are needed: the poster holds what was shown, and the clock turns the due times into
    // local time. The closed-game timer further down may be missing.
    if (!posted || !clock) return ScriptError("notifications are not recorded in this run");
    nlohmann::json scheduled = nlohmann::json::array();
    for (const LocalNotification& n : d.GetEngine().Notifications().Pending()) {
      scheduled.push_back({{"id", n.id},
                           {"at", clock->ToLocal(n.fireUtc).ToIsoText()},
                           {"title", n.title},
                           {"message", n.message}});
    }
    nlohmann::json shown = nlohmann::json::array();
    // These already carry the local time at which they were posted, so no conversion is needed as
    // it is for the pending ones.
    for (const PostedNotification& p : posted->Posted()) {
      shown.push_back({{"id", p.notification.id},
                       {"at", p.postedLocal.ToIsoText()},
                       {"title", p.notification.title},
                       {"message", p.notification.message}});
    }
    // Without a timer service "whileClosed" is false, the same as for a timer that is switched
    // off.
    const IClosedGameTimer* timer = services.Find<IClosedGameTimer>();
    d.Out() << DumpLine(nlohmann::json{{"scheduled", scheduled},
                                       {"posted", shown},
                                       {"whileClosed", timer && timer->Enabled()}})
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
    // Whether a button is shown can only be told from the scene at this moment, so the command has
    // no check before the first frame. The target's position is already in screen pixels and does
    // not go through the camera.
    const std::optional<UiTapTarget> target = FindTapTarget(d.GetEngine().GetScene(), args[0]);
    if (!target) return ScriptError("no shown, interactable button \"" + QuoteArgument(args[0]) + "\" to tap");
    d.Tap(target->screenPosition);
    return Ok();
  });
  Register(
      "tap-at", 2, 2, "tap-at X Y",
      [](ScriptDriver& d, const auto& args) {
        const std::optional<double> x = ParseNumber(args[0]), y = ParseNumber(args[1]);
        if (!x || !y) return ScriptError("tap-at needs two numbers (a point of the 540 x 960 screen)");
        // Unlike `down` and `draw`, which take world points, this takes a point of the virtual
        // screen, so `tap-at 270 480` is its middle wherever the camera looks.
        d.Tap(d.GetEngine().Input().VirtualToScreen({static_cast<float>(*x), static_cast<float>(*y)}));
        return Ok();
      },
      [](const std::vector<std::string>& args) {
        return CheckNumbers(args, 0, "tap-at needs two numbers (a point of the 540 x 960 screen)");
      });
  Register("dump ui", 0, 0, "dump ui", [](ScriptDriver& d, const auto&) {
    // An array from the start, so a scene without UI dumps as [] and not as null.
    nlohmann::json line = nlohmann::json::array();
    for (const UiElementInfo& e : CollectUi(d.GetEngine().GetScene())) {
      line.push_back({{"path", e.path}, {"text", e.text}, {"button", e.isButton}, {"interactable", e.interactable}});
    }
    d.Out() << DumpLine(line) << "\n";
    return Ok();
  });
  Register(
      "screenshot", 1, 1, "screenshot FILE.png",
      [](ScriptDriver& d, const auto& args) {
        // The check can only catch an empty name; a file that cannot be written shows here.
        Result<void> saved = d.GetEngine().Screenshot(args[0]);
        if (!saved) return ScriptError("screenshot: " + saved.ErrorMessage());
        return Ok();
      },
      [](const std::vector<std::string>& args) {
        return args[0].empty() ? std::string("screenshot needs a file name") : std::string();
      });
  // Typing into the text field that has the keyboard, and Backspace.
  Register("type", 1, 1, "type \"TEXT\"", [](ScriptDriver& d, const auto& args) {
    d.GetEngine().Scripted().Type(args[0]);
    // Runs one frame so that the game takes the text before the next command looks at the result.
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
    d.Out() << DumpLine(nlohmann::json(clipboard->Text())) << "\n";
    return Ok();
  });
  // Runs frames until a shown text contains TEXT, for answers from a real server on this machine,
  // which come after real time rather than after a number of frames; at most SECONDS of real time.
  Register(
      "await-text", 1, 2, "await-text \"TEXT\" [SECONDS]",
      [](ScriptDriver& d, const auto& args) {
        const Parsed<double> seconds = AwaitSeconds(args);
        if (!seconds.value) return ScriptError(seconds.error);
        // The steady clock measures real time and does not jump when the system's time is set; the
        // script's own clock has no part in it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(*seconds.value);
        while (std::chrono::steady_clock::now() < deadline) {
          // The texts are searched before a frame runs, so a text that is already shown succeeds
          // without moving the game on.
          for (const std::string& shown : d.ShownTexts()) {
            if (shown.find(args[0]) != std::string::npos) return Ok();
          }
          d.Frames(1);
          // Leaves the processor to the server that is being waited for. With at least 2 ms a
          // round, one real second runs at most about 500 frames, which is still over 8 seconds of
          // game time at 60 frames a second. Timed things in the game can therefore happen during
          // the wait.
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Failed reports an expectation that was not met; ScriptError is for commands that could
        // not be carried out as written.
        return Failed("no shown text contained \"" + QuoteArgument(args[0]) + "\" within " +
                      std::to_string(static_cast<int>(std::lround(*seconds.value))) + " s");
      },
      [](const std::vector<std::string>& args) { return AwaitSeconds(args).error; });
  Register("expect-no-text", 1, 1, "expect-no-text \"TEXT\"", [](ScriptDriver& d, const auto& args) {
    // Looks once at what is shown now and runs no frames, so a text that appears later is not
    // noticed. An empty TEXT is part of every text and fails as soon as something is shown.
    for (const std::string& shown : d.ShownTexts()) {
      if (shown.find(args[0]) != std::string::npos) {
        return Failed("a shown text contains \"" + QuoteArgument(args[0]) + "\": " + QuoteArgument(shown));
      }
    }
    return Ok();
  });
  Register("expect-text", 1, 1, "expect-text \"TEXT\"", [](ScriptDriver& d, const auto& args) {
    for (const std::string& shown : d.ShownTexts()) {
      // Part of a shown text is enough, but the case must match, and words spread over two
      // separate texts are not found together.
      if (shown.find(args[0]) != std::string::npos) return Ok();
    }
    return Failed("no shown text contains \"" + QuoteArgument(args[0]) + "\"");
  });
}

}  // namespace inkleap
