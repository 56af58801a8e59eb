#pragma once
// One solution line of a level: the stroke that, drawn as the player would, solves (part of) it,
// with its numbered badge. The level map shows and hides its lines. The line is drawn faint and
// dotted so it reads as a suggestion, never as ink.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace inkleap {

class GameObject;
struct HintLineDef;

// See the top of this file.
class Hint : public Component {
 public:
  // Its badge, 1, 2, ... in drawing order.
  int number = 1;
  // A hand follows the line as it draws.
  bool isTutorial = false;
  // World points in drawing order.
  std::vector<Vec2> points;

  // A hint line of `def` under `parent` (its look is built by Init).
  static Hint& Create(GameObject& parent, const HintLineDef& def);

  // Builds the line's look (hidden).
  void Init();
  // Makes the line available to show.
  void Active();
  // Shows the line.
  void Show();
  // Hides the line.
  void Hide();
  // Makes the line unavailable.
  void Deactive();
  // The line is shown.
  bool IsShown() const;

 private:
  // The look: the dotted line and the badge; null until Init.
  GameObject* look_ = nullptr;
};

}  // namespace inkleap
