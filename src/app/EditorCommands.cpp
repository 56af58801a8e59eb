/*
 * Turns the words of a script's `editor` line into calls on the running LevelEditor, and prints
 * that editor's state for `dump editor`. The first word picks an entry of one table, and the
 * entry's function gets the words after it, checks them and makes the call. Words that cannot be
 * read are script errors, while an editor call that returns a refusal goes through Done, which
 * lets the script carry on. The editor is looked up each time a command runs, so registering needs
 * no editor yet.
 */
#include "app/EditorCommands.h"

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/ScriptDriver.h"
#include "editor/LevelEditor.h"

namespace inkleap {

namespace {

using Args = std::vector<std::string>;
using Step = ScriptDriver::Step;

// One action: its usage and what it does with the words after its name.
struct Action {
  const char* usage;
  // The words may be empty or too many, since the registration only asks for an action name. Each
  // function therefore checks the count before it indexes.
  std::function<Step(LevelEditor&, const Args&)> run;
};

// Reads the two words from `at` on as a point or a distance. Too few words and words that are no
// numbers both give nullopt, so callers need no count check of their own; words after the pair are
// not looked at. `place` passes 1 to step over its KIND, and `ground` passes 0, 2, 4 and so on.
std::optional<Vec2> PointArg(const Args& args, size_t at) {
  if (args.size() < at + 2) return std::nullopt;
  const std::optional<double> x = ParseNumber(args[at]), y = ParseNumber(args[at + 1]);
  if (!x || !y) return std::nullopt;
  return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

// An action whose refusal the script goes on from (the refusal is in the status line).
Step Done(const Result<void>&) { return ScriptDriver::Ok(); }

// Built at the first call and shared from then on. The map is ordered, so the error for an unknown
// action lists the names alphabetically.
const std::map<std::string, Action>& Actions() {
  static const std::map<std::string, Action> actions = {
      {"open", {"editor open [LEVEL|FILE|new] [discard]", [](LevelEditor& e, const Args& a) {
         // The first word is always the target, so `discard` counts only as the second one:
         // `editor open new discard`. With no words at all a new level is opened.
         return Done(e.Open(a.empty() ? "new" : a[0], a.size() > 1 && a[1] == "discard"));
       }}},
      {"close", {"editor close [discard]", [](LevelEditor& e, const Args& a) {
         e.Close(!a.empty() && a[0] == "discard");
         return ScriptDriver::Ok();
       }}},
      {"place", {"editor place KIND X Y", [](LevelEditor& e, const Args& a) {
         // The empty check has to come before a[0] is read; PointArg does its own check for the
         // words behind it.
         const std::optional<PlaceKind> kind = a.empty() ? std::nullopt : PlaceKindOfName(a[0]);
         const std::optional<Vec2> at = PointArg(a, 1);
         if (!kind || !at) return ScriptDriver::ScriptError("usage: editor place KIND X Y (KIND as level files name it)");
         (void)e.Place(*kind, *at);
         return ScriptDriver::Ok();
       }}},
      {"arm", {"editor arm KIND", [](LevelEditor& e, const Args& a) {
         const std::optional<PlaceKind> kind = a.empty() ? std::nullopt : PlaceKindOfName(a[0]);
         if (!kind) return ScriptDriver::ScriptError("usage: editor arm KIND");
         e.ArmPlacement(*kind);
         return ScriptDriver::Ok();
       }}},
      {"ground", {"editor ground X Y X Y X Y ...", [](LevelEditor& e, const Args& a) {
         // Six numbers are three points, the fewest that enclose an area, and an odd count would
         // leave an X without its Y.
         if (a.size() < 6 || a.size() % 2 != 0) return ScriptDriver::ScriptError("usage: editor ground X Y X Y X Y ...");
         // The order matters: the ground kind is armed first, then the corners are added in script
         // order, and FinishGround ends the outline.
         e.ArmPlacement(PlaceKind::Ground);
         for (size_t i = 0; i < a.size(); i += 2) {
           const std::optional<Vec2> p = PointArg(a, i);
           if (!p) return ScriptDriver::ScriptError("editor ground needs pairs of numbers");
           e.AddGroundPoint(*p);
         }
         (void)e.FinishGround();
         return ScriptDriver::Ok();
       }}},
      {"select", {"editor select none | HOLDER INDEX [HOLDER INDEX ...]", [](LevelEditor& e, const Args& a) {
         std::vector<ObjectRef> refs;
         // This has to come before the test for pairs, which would refuse a single word.
         if (a.size() == 1 && a[0] == "none") {
           e.Select({});
           return ScriptDriver::Ok();
         }
         if (a.empty() || a.size() % 2 != 0) return ScriptDriver::ScriptError("usage: editor select none | HOLDER INDEX ...");
         for (size_t i = 0; i < a.size(); i += 2) {
           const std::optional<ObjectRef> ref = ParseShortName(a[i], a[i + 1]);
           // A name can be well formed and still point at nothing, so it is also looked up in the
           // level as it is now. The references are gathered first and selected together after the
           // loop, so one bad pair leaves the selection as it was.
           if (!ref || !Exists(e.Document().Level(), *ref)) {
             return ScriptDriver::ScriptError("editor select: no " + a[i] + " " + a[i + 1] + " in the level");
           }
           refs.push_back(*ref);
         }
         e.Select(refs);
         return ScriptDriver::Ok();
       }}},
      {"move", {"editor move DX DY", [](LevelEditor& e, const Args& a) {
         const std::optional<Vec2> d = PointArg(a, 0);
         if (!d) return ScriptDriver::ScriptError("usage: editor move DX DY");
         e.MoveSelection(*d);
         return ScriptDriver::Ok();
       }}},
      {"rotate", {"editor rotate DEGREES", [](LevelEditor& e, const Args& a) {
         const std::optional<double> d = a.empty() ? std::nullopt : ParseNumber(a[0]);
         if (!d) return ScriptDriver::ScriptError("usage: editor rotate DEGREES");
         e.RotateSelection(static_cast<float>(*d));
         return ScriptDriver::Ok();
       }}},
      {"size", {"editor size WIDTH HEIGHT", [](LevelEditor& e, const Args& a) {
         const std::optional<Vec2> s = PointArg(a, 0);
         if (!s) return ScriptDriver::ScriptError("usage: editor size WIDTH HEIGHT");
         e.ResizeSelection(*s);
         return ScriptDriver::Ok();
       }}},
      {"set", {"editor set FIELD VALUE", [](LevelEditor& e, const Args& a) {
         // Exactly two words: a value with spaces has to be one quoted argument in the script.
         if (a.size() != 2) return ScriptDriver::ScriptError("usage: editor set FIELD VALUE");
         return Done(e.SetField(a[0], a[1], false));
       }}},
      {"set-level", {"editor set-level SETTING VALUE", [](LevelEditor& e, const Args& a) {
         if (a.size() != 2) return ScriptDriver::ScriptError("usage: editor set-level SETTING VALUE");
         // The same call as `set`; the last argument, true here and false there, is what separates
         // a level setting from a field of the selection.
         return Done(e.SetField(a[0], a[1], true));
       }}},
      {"copy", {"editor copy", [](LevelEditor& e, const Args&) { e.Copy(); return ScriptDriver::Ok(); }}},
      {"paste", {"editor paste", [](LevelEditor& e, const Args&) { e.Paste(); return ScriptDriver::Ok(); }}},
      {"duplicate", {"editor duplicate", [](LevelEditor& e, const Args&) { e.Duplicate(); return ScriptDriver::Ok(); }}},
      {"delete", {"editor delete", [](LevelEditor& e, const Args&) { e.Delete(); return ScriptDriver::Ok(); }}},
      {"undo", {"editor undo", [](LevelEditor& e, const Args&) { e.Undo(); return ScriptDriver::Ok(); }}},
      {"redo", {"editor redo", [](LevelEditor& e, const Args&) { e.Redo(); return ScriptDriver::Ok(); }}},
      {"test", {"editor test", [](LevelEditor& e, const Args&) { return Done(e.StartTest()); }}},
      {"end-test", {"editor end-test", [](LevelEditor& e, const Args&) { e.EndTest(); return ScriptDriver::Ok(); }}},
      {"keep-hint", {"editor keep-hint", [](LevelEditor& e, const Args&) { return Done(e.KeepHint()); }}},
      {"ink-from-hint", {"editor ink-from-hint", [](LevelEditor& e, const Args&) { return Done(e.InkFromHint()); }}},
      {"save", {"editor save", [](LevelEditor& e, const Args&) { return Done(e.Save()); }}},
      {"save-as", {"editor save-as NAME", [](LevelEditor& e, const Args& a) {
         if (a.size() != 1) return ScriptDriver::ScriptError("usage: editor save-as NAME");
         return Done(e.SaveAs(a[0]));
       }}},
      {"grade", {"editor grade", [](LevelEditor& e, const Args&) { return Done(e.Grade()); }}},
      {"level-settings", {"editor level-settings", [](LevelEditor& e, const Args&) {
         e.ShowLevelSettings();
         return ScriptDriver::Ok();
       }}},
      {"open-dialog", {"editor open-dialog", [](LevelEditor& e, const Args&) {
         e.ShowOpenDialog();
         return ScriptDriver::Ok();
       }}},
  };
  return actions;
}

}  // namespace

void RegisterEditorCommands(ScriptDriver& driver) {
  driver.Register("editor", 1, -1, "editor ACTION [ARGS...]", [](ScriptDriver&, const Args& args) {
    // Read at each run and not captured at registration, so the command follows whichever editor
    // exists at that moment.
    LevelEditor* editor = LevelEditor::Instance;
    if (!editor) return ScriptDriver::ScriptError("editor: the game was not started with --edit");
    const auto& actions = Actions();
    const auto it = actions.find(args[0]);
    if (it == actions.end()) {
      std::string names;
      for (const auto& [name, action] : actions) names += (names.empty() ? "" : ", ") + name;
      return ScriptDriver::ScriptError("editor: unknown action '" + args[0] + "' (one of " + names + ")");
    }
    // The action's own name is dropped here. `editor move 10 5` arrives as {"move", "10", "5"},
    // the function gets {"10", "5"}, and PointArg(a, 0) makes the distance (10, 5) of it.
    const Args rest(args.begin() + 1, args.end());
    return it->second.run(*editor, rest);
  });
  driver.Register("dump editor", 0, 0, "dump editor", [](ScriptDriver& d, const Args&) {
    if (!LevelEditor::Instance) return ScriptDriver::ScriptError("dump editor: the game was not started with --edit");
    d.Out() << LevelEditor::Instance->DumpJson() << "\n";
    return ScriptDriver::Ok();
  });
}

}  // namespace inkleap
