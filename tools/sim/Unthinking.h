#pragma once
// Strokes drawn without thinking: a tap, a single straight line or a scribble, anywhere in a
// random draw area. grade counts how often they win a level.

#include <vector>

#include "SearchRandom.h"
#include "StrokeShapes.h"

namespace inkleap::sim {

enum class Unthinking { Tap, Line, Scribble };
inline constexpr Unthinking UNTHINKING_KINDS[] = {Unthinking::Tap, Unthinking::Line, Unthinking::Scribble};

// One unthinking stroke of `kind` over a random one of `areas`.
Stroke UnthinkingStroke(Unthinking kind, const std::vector<AreaBox>& areas, SearchRandom& random);

}  // namespace inkleap::sim
