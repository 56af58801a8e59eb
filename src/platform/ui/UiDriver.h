#pragma once
// What the headless driver and tests read from the UI: the shown texts and buttons (`dump ui`,
// `expect-text`) and where to tap a button found by its label (`tap "LABEL"`). "Shown" means what a
// player could see: active, under a running canvas, not faded to nothing, not collapsed, and at
// least partly inside the screen and any scroll viewport around it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace inkleap {

class Scene;
class Selectable;

// One shown text or control.
struct UiElementInfo {
  std::string path;        // object path from the scene root ("Canvas/Menu/Play")
  std::string text;        // a text's plain text; a control's label (see ControlLabel)
  bool isButton = false;   // a button or toggle
  bool interactable = false;  // a control that would react to a tap now
};

// Every shown text (non-empty) and control, in draw order.
std::vector<UiElementInfo> CollectUi(const Scene& scene);

// Where a tap would reach a control.
struct UiTapTarget {
  Selectable* control = nullptr;
  std::string path;
  Vec2 screenPosition;  // pixels: the centre of the control's visible part
  bool reachable = false;  // a tap there lands on this control (nothing covers it)
};

// The first shown, interactable control whose label or object name equals `label`; one that a tap
// would reach is preferred over one covered by something else.
std::optional<UiTapTarget> FindTapTarget(const Scene& scene, std::string_view label);

// A control's label: the plain text of the first running, non-empty Text at or below it, else its
// object's name.
std::string ControlLabel(const Selectable& control);

}  // namespace inkleap
