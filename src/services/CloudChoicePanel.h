#pragma once
// The question a save or a retrieve asks before it replaces progress that is further along (or a
// cloud copy another device saved): what would be replaced, both sides' finished levels, and
// "replace" or "keep". It answers once; closing it keeps.

#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "ui/Panel.h"

namespace inkleap {

class Canvas;
class Text;

class CloudChoicePanel : public Panel {
 public:
  inline static CloudChoicePanel* Instance = nullptr;

  Handle<Text> titleText, bodyText;

  // Shows `title` and `body`; `answer` hears true for "replace".
  void Ask(std::string title, std::string body, std::function<void(bool replace)> answer);
  void Init() override {}
  void Replace();
  void Keep();
  void Deactive() override;
  std::string_view ClassName() const override { return "CloudChoicePanel"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Answer(bool replace);

  std::function<void(bool)> answer_;
};

// Builds the hidden "CloudChoicePanel" on `canvas` with its "Replace", "Keep" and "Close" buttons.
CloudChoicePanel& CreateCloudChoicePanel(Canvas& canvas);

}  // namespace inkleap
