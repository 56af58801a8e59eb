#pragma once
// Reaches the definition behind an ObjectRef: VisitObject(level, ref, f) calls f with the object's
// own definition type (DrawAreaDef&, StarDef&, LaserDef& ...), whatever holder or variant holds it.

#include <cassert>
#include <variant>

#include "editor/ObjectRef.h"
#include "play/format/LevelFile.h"

namespace inkleap {

template <class Level, class F>
decltype(auto) VisitObject(Level& level, ObjectRef ref, F&& f) {
  assert(Exists(level, ref) && "VisitObject needs an object of the level");
  auto& c = level.content;
  const auto i = static_cast<size_t>(ref.index);
  switch (ref.holder) {
    case Holder::DrawArea: return f(c.drawAreas[i]);
    case Holder::Ground: return f(c.scenery[i]);
    case Holder::Block: return f(c.blocks[i]);
    case Holder::Star: return std::visit(f, c.stars[i]);
    case Holder::StarBox: return f(c.starBoxes[i]);
    case Holder::Goal: return f(c.goals[i]);
    case Holder::Hint: return f(c.hints[i]);
    case Holder::Object: return std::visit(f, c.objects[i]);
    case Holder::Collector: break;
  }
  return f(*c.collector);
}

// A definition's field if its type has one: `HasPosition<Def>` and the like.
template <class Def>
concept HasPosition = requires(Def d) { d.position; };
template <class Def>
concept HasRotation = requires(Def d) { d.rotation; };
template <class Def>
concept HasSize = requires(Def d) { d.size; };
template <class Def>
concept HasShape = requires(Def d) { d.shape; };
template <class Def>
concept HasMovePath = requires(Def d) { d.path->points; };
template <class Def>
concept HasColour = requires(Def d) { d.type; };

}  // namespace inkleap
