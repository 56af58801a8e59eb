#pragma once
// The level-complete panel: the medals won, a congratulation line, and the buttons "next" and
// "retry".

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "ui/IOnBack.h"

namespace inkleap {

class GameObject;

// See the top of this file.
class ResultPanel : public Component, public IOnBack {
 public:
  // The scene's one result panel (the first created), or null.
  inline static ResultPanel* Instance = nullptr;

  // The free-hint notice the daily challenge shows on a first 3-medal win.
  Handle<GameObject> freeHintNotify;

  // Shows the panel and registers it with the back stack.
  void Active();
  // Fills it for a win of `level` with `totalStar` medals.
  void SetUp(int level, int totalStar);
  // Its buttons.
  void NextLevel();
  void Retry();
  void OnBack() override;
  std::string_view ClassName() const override { return "ResultPanel"; }
  void Back();
  void Deactive();
  bool IsActive() const;
};

}  // namespace inkleap
