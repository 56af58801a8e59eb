#pragma once
// Builds the mechanisms among a level's loose objects into its working copy, after the holders:
// lasers, fans, platforms, doors and the buttons that work them, hooks, ropes (tied to the bodies
// already built), springs and magnets.

namespace inkleap {

class GameObject;
struct LevelContent;

// Adds every mechanism of `defs.objects` under `content`, in file order.
void BuildMechanisms(GameObject& content, const LevelContent& defs);

}  // namespace inkleap
