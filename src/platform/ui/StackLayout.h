#pragma once
// Stacks the active children of an element one after another, top to bottom or left to right, with
// spacing and padding, and can size the element to fit them (a scroll view's content). Children
// keep their own size along the stack; across it they keep theirs or stretch to the element.
// Runs every late update; Rebuild() lays out at once.

#include "platform/core/Component.h"

namespace inkleap {

// The direction of a stack.
enum class StackAxis { Vertical, Horizontal };

class StackLayout : public Component {
 public:
  StackAxis Axis() const { return axis_; }
  void SetAxis(StackAxis axis) { axis_ = axis; }
  // Units between neighbours.
  float Spacing() const { return spacing_; }
  void SetSpacing(float units) { spacing_ = units; }
  // Units left free around the stack on every side.
  float Padding() const { return padding_; }
  void SetPadding(float units) { padding_ = units; }
  // Children fill the element across the stack (minus padding).
  bool StretchChildren() const { return stretchChildren_; }
  void SetStretchChildren(bool stretch) { stretchChildren_ = stretch; }
  // The element's own size along the stack follows its children.
  bool FitContent() const { return fitContent_; }
  void SetFitContent(bool fit) { fitContent_ = fit; }

  // Places the children now.
  void Rebuild();

 protected:
  void LateUpdate() override { Rebuild(); }

 private:
  StackAxis axis_ = StackAxis::Vertical;
  float spacing_ = 0.0f;
  float padding_ = 0.0f;
  bool stretchChildren_ = false;
  bool fitContent_ = false;
};

}  // namespace inkleap
