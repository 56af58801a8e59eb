// The properties panel: a row per field of the selected object, or of the level's settings, each
// with the field's name, its limits, its value (typed in) and steps (- and +, or the previous and
// next choice). The field the loader objects to is named in red.

#include <algorithm>
#include <cmath>

#include "editor/EditorScreen.h"
#include "editor/FieldTable.h"
#include "editor/LevelEditor.h"
#include "editor/ObjectKinds.h"
#include "editor/TextField.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace inkleap {

namespace {

constexpr float ROW_HEIGHT = 34.0f;
constexpr float TITLE_HEIGHT = 34.0f;
constexpr float KEY_WIDTH = 104.0f;
constexpr float STEP_WIDTH = 24.0f;

// The value one step away from `text` in the field's direction `sign`, kept within its limits.
std::string Stepped(const FieldSpec& field, const std::string& text, int sign) {
  // Choices wrap round at both ends. C++ keeps the sign of a remainder, so n is added before the
  // second one: of 3 choices, stepping back from the first gives (-1 + 3) % 3 = 2, the last. Text
  // that is not among the choices counts as the first.
  if (field.kind == FieldKind::Enum) {
    const auto& choices = field.choices;
    if (choices.empty()) return text;
    auto it = std::find(choices.begin(), choices.end(), text);
    const long at = it == choices.end() ? 0 : it - choices.begin();
    const long n = static_cast<long>(choices.size());
    return std::string(choices[static_cast<size_t>(((at + sign) % n + n) % n)]);
  }
  if (field.kind == FieldKind::Bool) return text == "true" ? "false" : "true";
  // Text that does not begin with a number reads as 0, so stepping starts from there.
  double value = std::strtod(text.c_str(), nullptr);
  value += sign * field.step;
  // Steps land on the step's grid, so 0.1 steps from 0.25 give 0.3, not 0.35.
  value = std::round(value / field.step) * field.step;
  // Low and high both at 0 stand for a field without limits.
  if (field.low != 0.0 || field.high != 0.0) {
    // With an open lower limit the floor is one step instead of the limit. With a step of 0.1,
    // going down from 0.1 gives 0, which is then raised back to 0.1.
    const double low = field.lowOpen ? field.step : field.low;
    value = std::clamp(value, low, field.high);
  }
  if (field.kind == FieldKind::Integer) return std::to_string(static_cast<long>(std::lround(value)));
  return NumberText(static_cast<float>(value));
}

}  // namespace

// Builds just the frame, pinned to the top right corner under the toolbar. RebuildPanelRows later
// sets the title, fills the rows and gives the panel its real height, so the size set here holds
// until then.
void EditorScreen::BuildPanel(GameObject& root) {
  GameObject& panel = CreateUiObject(root, "Properties");
  RectTransform& rect = *panel.GetComponent<RectTransform>();
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetPivot({1, 1});
  rect.SetAnchoredPosition({-4, -TOOLBAR_HEIGHT - 4});
  rect.SetSizeDelta({PANEL_WIDTH, TITLE_HEIGHT + 8});
  AddRounded(panel, palette_.panel.WithAlpha(0.96f), 12.0f).SetRaycastTarget(true);
  Text& title = AddPlacedLabel(panel, "PanelTitle", "", {.size = 16, .color = palette_.textDark, .bold = true},
                               {0.5f, 1}, {0.5f, 1}, {0, -6}, {PANEL_WIDTH - 20, 24});
  panelTitle_ = &title;
  GameObject& rows = AddFill(panel, "Rows");
  rows.GetComponent<RectTransform>()->SetOffsets({8, 8}, {-8, -TITLE_HEIGHT});
  panelRows_ = &rows;
  panel_ = &panel;
}

void EditorScreen::ShowLevelSettings() {
  levelSettings_ = true;
  // A built key contains two bars and so is never empty; clearing it makes the next rebuild go
  // through even if nothing else changed.
  panelKey_.clear();
  Refresh();
}

// Runs on each Refresh, so it has to cost little when nothing changed: it sums up what the panel
// shows in a key and stops if that equals the last one. Otherwise it throws the rows away and
// builds new ones from the field table. The callbacks keep the values the rows were built with,
// which stay right as long as a changed document is followed by a Refresh.
void EditorScreen::RebuildPanelRows() {
  GameObject* rows = panelRows_.Get();
  GameObject* panel = panel_.Get();
  if (!rows || !panel) return;
  const LevelDocument& document = editor->Document();
  const LevelFile& level = document.Level();
  const std::vector<ObjectRef>& selection = editor->Selection();
  if (!selection.empty()) levelSettings_ = false;
  const bool showLevel = levelSettings_ || selection.empty();
  // The panel shows on a narrow screen only when asked for; on a wide one it always has room.
  const bool single = selection.size() == 1 && Exists(level, selection.front());
  // Rebuilt when what it shows changed: the object, the level's text, the check's verdict.
  const std::string key = (showLevel ? std::string("level") : single ? ShortName(selection.front()) : "many") + "|" +
                          document.Text() + "|" + (document.Problem() ? document.Problem()->path : "");
  // The document's whole text is in the key, so an edit to another object rebuilds the rows too.
  // Of the problem just the path counts, since rows mark the field at fault and do not show the
  // message.
  if (key == panelKey_) return;
  panelKey_ = key;
  // Lets go of the focus before the field that has it is destroyed below. The test looks two
  // parents up for the rows container, so a focused field elsewhere is left alone.
  if (TextField* focused = TextField::Focused(); focused && focused->GetGameObject().Parent() &&
                                                  focused->GetGameObject().Parent()->Parent() == rows) {
    TextField::CancelFocused();
  }
  for (const auto& child : rows->Children()) {
    // Switched off as well as destroyed, so the old rows do not show beside the new ones should
    // they linger.
    child->SetActive(false);
    GetScene().Destroy(*child);
  }
  std::vector<FieldSpec> fields;
  std::string title;
  if (showLevel) {
    fields = LevelFields(level);
    title = document.InCatalogue() ? "Level " + document.CatalogueName() : "Level";
  } else if (single) {
    fields = ObjectFields(level, selection.front());
    title = std::string(PlaceKindLabel(KindOf(level, selection.front()))) + " " + std::to_string(selection.front().index);
  } else {
    // With several objects selected no fields are listed, so the panel shrinks to its title with
    // the count.
    title = std::to_string(selection.size()) + " objects";
  }
  if (Text* t = panelTitle_.Get()) t->SetText(title);
  const std::optional<LevelProblem>& problem = document.Problem();
  const auto faulty = [&](const std::string& fieldKey) {
    if (!problem) return false;
    // The problem has to concern what the panel shows: one without an object belongs to the
    // level's settings, one with an object to that object alone.
    const bool here = showLevel ? !problem->object : (single && problem->object == selection.front());
    if (!here) return false;
    // The loader and the table may name a field at different depths, so a match in either
    // direction counts. A problem at "size.x" marks a row "size", and a problem at "size" marks
    // both "size.x" and "size.y". The dot in the prefix keeps "size" from matching "sizes".
    return problem->field == fieldKey || problem->field.starts_with(fieldKey + ".") ||
           fieldKey.starts_with(problem->field + ".") || (!problem->field.empty() && problem->field == fieldKey.substr(0, fieldKey.find('.')));
  };
  float y = 0.0f;
  const float width = PANEL_WIDTH - 16;
  for (const FieldSpec& field : fields) {
    // Rows hang from the top edge and y counts downwards, hence the minus. A row is 3 units
    // shorter than its pitch, which leaves the gap between rows.
    GameObject& row = AddRect(*rows, "Row " + field.key, {0, 1}, {0, 1}, {0, -y}, {width, ROW_HEIGHT - 3});
    const bool bad = faulty(field.key);
    Text& name = AddPlacedLabel(row, "Key", field.key, {.size = 12, .color = bad ? palette_.danger : palette_.textDark,
                                                       .bold = bad, .horizontal = HorizontalAlign::Left},
                                {0, 1}, {0, 1}, {0, 0}, {KEY_WIDTH, 18});
    name.SetBestFit(true, 7.0f);
    const std::string limits = field.LimitText();
    if (!limits.empty()) {
      AddPlacedLabel(row, "Limits", limits, {.size = 9, .color = palette_.textMuted, .horizontal = HorizontalAlign::Left},
                     {0, 0}, {0, 0}, {0, 1}, {KEY_WIDTH, 12});
    }
    // A Bool has no step buttons, because its value is itself a toggle.
    const bool steps = !field.readOnly && (field.kind == FieldKind::Number || field.kind == FieldKind::Integer ||
                                            field.kind == FieldKind::Enum);
    // The value gets what the name leaves, less two step buttons with a gap of 2 beside each: 24 +
    // 24 + 4 = 52 units.
    const float valueWidth = width - KEY_WIDTH - (steps ? 2 * STEP_WIDTH + 4 : 0);
    GameObject& valueBox = AddRect(row, "Value", {0, 0.5f}, {0, 0.5f}, {KEY_WIDTH + (steps ? STEP_WIDTH + 2 : 0), 0},
                                   {valueWidth, ROW_HEIGHT - 8});
    const std::string value = field.get(level);
    // Plain copies for the callbacks, which run long after this loop's variables are gone.
    LevelEditor* e = editor;
    const bool forLevel = showLevel;
    const std::string fieldKey = field.key;
    if (field.readOnly) {
      AddRounded(valueBox, palette_.quiet, 8.0f);
      Text& text = AddLabel(valueBox, "Text", value, {.size = 12, .color = palette_.textMuted, .horizontal = HorizontalAlign::Left});
      text.GetRectTransform().Stretch(6.0f);
    } else if (field.kind == FieldKind::Bool) {
      const bool on = value == "true";
      const ButtonLook look = LabelLook(on ? palette_.primary : palette_.quiet, on ? palette_.primaryShadow : palette_.quietShade,
                                        value, on ? Color::White() : palette_.textDark, 13, 8.0f);
      Button& toggle = AddLipButton(valueBox, "Toggle " + field.key, look, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                    {valueWidth, ROW_HEIGHT - 8});
      toggle.AddOnClick([e, fieldKey, value, forLevel] {
        (void)e->SetField(fieldKey, value == "true" ? "false" : "true", forLevel);
      });
    } else {
      TextField& text = AddTextField(valueBox, "Field " + field.key, 12.0f);
      text.SetValue(value);
      text.onCommit = [e, fieldKey, forLevel](const std::string& typed) { (void)e->SetField(fieldKey, typed, forLevel); };
    }
    if (steps) {
      const bool choice = field.kind == FieldKind::Enum;
      for (int sign : {-1, 1}) {
        const std::string mark = choice ? (sign < 0 ? "<" : ">") : (sign < 0 ? "-" : "+");
        const ButtonLook look = LabelLook(palette_.quiet, palette_.quietShade, mark, palette_.textDark, 14, 7.0f);
        const float x = sign < 0 ? KEY_WIDTH + STEP_WIDTH * 0.5f : width - STEP_WIDTH * 0.5f;
        Button& step = AddLipButton(row, (sign < 0 ? "Less " : "More ") + field.key, look, {0, 0.5f}, {0.5f, 0.5f},
                                    {x, 0}, {STEP_WIDTH, ROW_HEIGHT - 8});
        // A copy, because the fields vector ends with this call while the button lives on.
        const FieldSpec spec = field;
        step.AddOnClick([e, spec, value, sign, forLevel] {
          (void)e->SetField(spec.key, Stepped(spec, value, sign), forLevel);
        });
      }
    }
    y += ROW_HEIGHT;
  }
  // As tall as its rows: on a narrow screen it covers no more of the level than it must.
  panel->GetComponent<RectTransform>()->SetSizeDelta({PANEL_WIDTH, TITLE_HEIGHT + y + 10});
}

}  // namespace inkleap
