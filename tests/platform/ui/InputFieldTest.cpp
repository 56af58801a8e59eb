// Text fields: a tap takes the keyboard, typed text and Backspace edit the value, and what the
// label shows.

#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/input/InputState.h"

namespace inkleap {
namespace {

using testing::UiScene;

struct FieldScene : UiScene {
  FieldScene() {
    scene.Services().Provide<InputState>(&input);
    Image& face = Box(canvas.GetGameObject(), "NameField", {0, 0}, {300, 60});
    field = &face.GetGameObject().AddComponent<InputField>();
    GameObject& labelObject = CreateUiObject(face.GetGameObject(), "Text");
    label = &labelObject.AddComponent<Text>();
    field->label = label;
    field->hint = "name";
    // Set last, once label and hint are in place: with an empty value and no focus the label shows
    // the hint, "name".
    field->SetValue("");
  }
  // One frame in which `events` arrive, as the engine applies them before the tick; the next
  // frame starts without them.
  void Keys(std::initializer_list<InputEvent> events) {
    input.BeginFrame();
    for (const InputEvent& e : events) input.Apply(e);
    Idle();
    input.BeginFrame();
  }
  void Type(std::string_view utf8) {
    input.BeginFrame();
    // Decoding first makes ë a single Typed event although it is two bytes long. The whole string
    // arrives within one frame.
    for (char32_t c : DecodeUtf8(utf8)) input.Apply(InputEvent::Typed(c));
    Idle();
    input.BeginFrame();
  }

  InputState input;
  InputField* field = nullptr;
  Text* label = nullptr;
};

TEST(InputField, TypingNeedsTheKeyboardATapGivesIt) {
  FieldScene s;
  s.Type("lost");
  EXPECT_EQ(s.field->Value(), "") << "not focused yet";
  EXPECT_EQ(s.label->GetText(), "name");
  s.Tap(s.FromCentre({0, 0}));
  EXPECT_TRUE(s.field->Focused());
  s.Type("Zoë 1");
  EXPECT_EQ(s.field->Value(), "Zoë 1");
  EXPECT_EQ(s.label->GetText(), "Zoë 1|") << "the caret shows while it has the keyboard";
  // "Zoë 1" is five characters in six bytes, so three erases take the 1, the space and ë. Erasing
  // by bytes would leave half of ë behind.
  s.Keys({InputEvent::Erase(), InputEvent::Erase(), InputEvent::Erase()});
  EXPECT_EQ(s.field->Value(), "Zo") << "Backspace takes whole characters";
  s.field->SetFocused(false);
  EXPECT_EQ(s.label->GetText(), "Zo");
}

TEST(InputField, EditsKeepToOneLineAndTheLongestLength) {
  struct Case {
    const char* name;
    std::string typed;
    size_t maxCharacters;
    std::string value;
  };
  // The limit counts code points: "ééééé" is ten bytes, and a limit of 3 keeps six of them. The
  // byte 0xFF becomes U+FFFD while Type decodes the string, before the field receives it.
  const Case cases[] = {
      {"control characters dropped", "a\tb\nc\x7f", 64, "abc"},
      {"cut at the longest length", "abcdef", 4, "abcd"},
      {"characters, not bytes", "ééééé", 3, "ééé"},
      {"a malformed byte reads as a replacement", "a\xff", 64, "a\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldScene s;
    s.field->maxCharacters = c.maxCharacters;
    // Focus is set directly, so these cases do not depend on the tap handling tested above.
    s.field->SetFocused(true);
    s.Type(c.typed);
    EXPECT_EQ(s.field->Value(), c.value);
  }
}

TEST(InputField, APasswordShowsDotsAndTypedThenErasedInOneFrameIsGone) {
  FieldScene s;
  s.field->password = true;
  s.field->SetFocused(true);
  s.Type("secret");
  EXPECT_EQ(s.label->GetText(), "\u2022\u2022\u2022\u2022\u2022\u2022|");
  // The events must act in the order given: "secret" grows to "secretx", then loses x and t.
  // Erasing before typing would give "secrx".
  s.Keys({InputEvent::Typed(U'x'), InputEvent::Erase(), InputEvent::Erase()});
  EXPECT_EQ(s.field->Value(), "secre");
  // A label refreshed without masking would read "secre|" here.
  EXPECT_EQ(s.label->GetText().find("secre"), std::string::npos);
}

}  // namespace
}  // namespace inkleap
