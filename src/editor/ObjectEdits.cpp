/*
 * Removes, copies and pastes whole objects in a level. Objects point at each other by index within
 * a list, so a removal shifts those indexes and a paste redirects them to the new copies. A
 * clipboard carries references as they were in the source level; PasteObjects resolves them in a
 * second pass, once each copy has its place. Removing and pasting both end by numbering the hints
 * again.
 */
#include "editor/ObjectEdits.h"

#include <algorithm>
#include <map>

#include "editor/ObjectGeometry.h"
#include "editor/ObjectVisit.h"

namespace inkleap {

namespace {

// Index `index` after removing `removed` (sorted): nothing when it was removed itself.
std::optional<int> Shifted(int index, const std::vector<int>& removed) {
  // With {1, 4} removed, index 5 becomes 3, index 0 stays 0 and index 4 gives nothing. A duplicate
  // in `removed` would be counted twice, so the list must hold each index once.
  int below = 0;
  for (int r : removed) {
    if (r == index) return std::nullopt;
    if (r < index) ++below;
  }
  return index - below;
}

// Erases from the highest index down, so the indexes still to come stay right: with {1, 3}, entry
// 3 goes first and entry 1 has not moved. `removed` must be sorted and free of duplicates, as
// IndexesIn returns it.
template <class List>
void EraseIndexes(List& list, const std::vector<int>& removed) {
  for (auto it = removed.rbegin(); it != removed.rend(); ++it) list.erase(list.begin() + *it);
}

// The indexes of `refs` that lie in one holder. An object listed twice must appear once, or
// EraseIndexes would take its neighbour too; std::unique drops only adjacent repeats, so the sort
// comes first.
std::vector<int> IndexesIn(const std::vector<ObjectRef>& refs, Holder holder) {
  std::vector<int> out;
  for (ObjectRef r : refs) {
    if (r.holder == holder) out.push_back(r.index);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Every rope of the content, and every button.
template <class F>
void ForEachLoose(LevelContent& content, F&& f) {
  for (LevelObjectDef& object : content.objects) std::visit(f, object);
}

}  // namespace

void RenumberHints(LevelFile& level) {
  for (size_t i = 0; i < level.content.hints.size(); ++i) level.content.hints[i].number = static_cast<int>(i) + 1;
}

void RemoveObjects(LevelFile& level, std::vector<ObjectRef> refs) {
  LevelContent& c = level.content;
  // Other objects point into these three lists, so their indexes are kept and used twice: to shift
  // the references and to erase the entries.
  const std::vector<int> objects = IndexesIn(refs, Holder::Object);
  const std::vector<int> boxes = IndexesIn(refs, Holder::StarBox);
  const std::vector<int> blocks = IndexesIn(refs, Holder::Block);
  ForEachLoose(c, [&](auto& def) {
    using Def = std::decay_t<decltype(def)>;
    if constexpr (std::is_same_v<Def, DoorButtonDef>) {
      std::vector<int> doors;
      // The list is rebuilt without the removed doors and with the others shifted: doors {2, 5}
      // become {4} when object 2 goes.
      for (int door : def.doors) {
        if (const std::optional<int> kept = Shifted(door, objects)) doors.push_back(*kept);
      }
      def.doors = std::move(doors);
    } else if constexpr (std::is_same_v<Def, RopeDef>) {
      if (def.below) {
        // The body below is a star box or a block, and its index must be shifted by the removals
        // from that same list.
        const bool box = def.below->holder == BodyRefDef::Holder::StarBox;
        if (const std::optional<int> kept = Shifted(def.below->index, box ? boxes : blocks)) {
          def.below->index = *kept;
        } else {
          def.below.reset();
          // The hinge belongs to the body just dropped, so it goes with it.
          def.belowHinge.reset();
        }
      }
    }
  });
  EraseIndexes(c.drawAreas, IndexesIn(refs, Holder::DrawArea));
  EraseIndexes(c.scenery, IndexesIn(refs, Holder::Ground));
  EraseIndexes(c.blocks, blocks);
  EraseIndexes(c.stars, IndexesIn(refs, Holder::Star));
  EraseIndexes(c.starBoxes, boxes);
  EraseIndexes(c.goals, IndexesIn(refs, Holder::Goal));
  EraseIndexes(c.hints, IndexesIn(refs, Holder::Hint));
  EraseIndexes(c.objects, objects);
  // The collector is a single optional and not a list entry, so a reference to it clears it
  // whatever its index.
  if (!IndexesIn(refs, Holder::Collector).empty()) c.collector.reset();
  RenumberHints(level);
}

Clipboard CopyObjects(const LevelFile& level, const std::vector<ObjectRef>& refs) {
  Clipboard clip;
  LevelContent& out = clip.content;
  const LevelContent& c = level.content;
  for (ObjectRef r : refs) {
    // A reference to nothing is left out of both the lists and `originals`. That keeps the two in
    // step: the k-th original of a holder is the k-th entry of that holder's list, which
    // PasteObjects relies on.
    if (!Exists(level, r)) continue;
    const auto i = static_cast<size_t>(r.index);
    switch (r.holder) {
      case Holder::DrawArea: out.drawAreas.push_back(c.drawAreas[i]); break;
      case Holder::Ground: out.scenery.push_back(c.scenery[i]); break;
      case Holder::Block: out.blocks.push_back(c.blocks[i]); break;
      case Holder::Star: out.stars.push_back(c.stars[i]); break;
      case Holder::StarBox: out.starBoxes.push_back(c.starBoxes[i]); break;
      case Holder::Goal: out.goals.push_back(c.goals[i]); break;
      case Holder::Hint: out.hints.push_back(c.hints[i]); break;
      case Holder::Object: out.objects.push_back(c.objects[i]); break;
      case Holder::Collector: out.collector = c.collector; break;
    }
    clip.originals.push_back(r);
  }
  return clip;
}

std::vector<ObjectRef> PasteObjects(LevelFile& level, const Clipboard& clip, Vec2 offset) {
  LevelContent& c = level.content;
  // Where each copied original lands, for the references between copies.
  std::map<ObjectRef, int> landed;
  std::vector<ObjectRef> pasted;
  std::map<Holder, size_t> taken;  // entries of each clipboard holder used so far
  // Counts 0, 1, 2 and so on for each holder, as the map starts a new count at zero. This follows
  // the order in which CopyObjects filled the lists.
  const auto take = [&](Holder holder) { return taken[holder]++; };
  for (ObjectRef original : clip.originals) {
    const size_t k = take(original.holder);
    ObjectRef ref{original.holder, 0};
    switch (original.holder) {
      case Holder::DrawArea: c.drawAreas.push_back(clip.content.drawAreas[k]); ref.index = int(c.drawAreas.size()) - 1; break;
      case Holder::Ground: c.scenery.push_back(clip.content.scenery[k]); ref.index = int(c.scenery.size()) - 1; break;
      case Holder::Block: c.blocks.push_back(clip.content.blocks[k]); ref.index = int(c.blocks.size()) - 1; break;
      case Holder::Star: c.stars.push_back(clip.content.stars[k]); ref.index = int(c.stars.size()) - 1; break;
      case Holder::StarBox: c.starBoxes.push_back(clip.content.starBoxes[k]); ref.index = int(c.starBoxes.size()) - 1; break;
      case Holder::Goal: c.goals.push_back(clip.content.goals[k]); ref.index = int(c.goals.size()) - 1; break;
      case Holder::Hint: c.hints.push_back(clip.content.hints[k]); ref.index = int(c.hints.size()) - 1; break;
      case Holder::Object: c.objects.push_back(clip.content.objects[k]); ref.index = int(c.objects.size()) - 1; break;
      case Holder::Collector:
        // The `continue` skips the rest of the loop body, so a collector already in the level is
        // neither replaced nor moved, and is not among the returned objects.
        if (c.collector || !clip.content.collector) continue;
        c.collector = clip.content.collector;
        break;
    }
    MoveObject(level, ref, offset);
    landed[original] = ref.index;
    pasted.push_back(ref);
  }
  // References of the pasted loose objects: to a pasted copy when there is one.
  for (ObjectRef ref : pasted) {
    // This needs a pass of its own: a button can come before its door in the clipboard, and
    // `landed` is complete only after the first loop.
    if (ref.holder != Holder::Object) continue;
    std::visit(
        [&](auto& def) {
          using Def = std::decay_t<decltype(def)>;
          if constexpr (std::is_same_v<Def, DoorButtonDef>) {
            for (int& door : def.doors) {
              // If door 3 was copied too and landed at 12, the button now works 12. A door that
              // was not copied keeps its index.
              if (auto it = landed.find({Holder::Object, door}); it != landed.end()) door = it->second;
            }
          } else if constexpr (std::is_same_v<Def, RopeDef>) {
            if (def.below) {
              // The rope names its holder with an enum of its own, which is translated here to
              // match the keys of `landed`.
              const Holder holder = def.below->holder == BodyRefDef::Holder::StarBox ? Holder::StarBox : Holder::Block;
              if (auto it = landed.find({holder, def.below->index}); it != landed.end()) def.below->index = it->second;
            }
          }
        },
        c.objects[static_cast<size_t>(ref.index)]);
  }
  // Pasted hints still carry the numbers of their originals.
  RenumberHints(level);
  return pasted;
}

}  // namespace inkleap
