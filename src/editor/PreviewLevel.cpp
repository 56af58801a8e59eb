#include "editor/PreviewLevel.h"

#include <algorithm>
#include <set>

#include "editor/LevelDocument.h"
#include "editor/ObjectEdits.h"
#include "play/format/LevelLimits.h"

namespace inkleap {

namespace {

// Stand-ins that satisfy the level's own checks (a draw area, something to collect every star,
// a block for every ghost), placed far outside the field and removed again before the picture.
struct StandIns {
  size_t drawAreas = 0, stars = 0, starBoxes = 0, blocks = 0;
};

StandIns AddStandIns(LevelFile& level) {
  LevelContent& c = level.content;
  StandIns added;
  const Vec2 away{0.0f, FIELD_BOTTOM};
  c.drawAreas.push_back(DrawAreaDef{AreaType::Down, BlockType::None, {-0.1f, 0.1f, away.y + 0.1f, away.y - 0.1f}});
  added.drawAreas = 1;
  c.stars.push_back(StarDef{BlockType::None, away});
  added.stars = 1;
  StarBoxDef box;
  box.position = {0.0f, 0.0f};  // a star box anywhere else on the field might restart the level
  c.starBoxes.push_back(box);
  added.starBoxes = 1;
  std::set<BlockType> ghostClasses;
  for (const StarHolderEntry& entry : c.stars) {
    if (const auto* ghost = std::get_if<GhostDef>(&entry)) ghostClasses.insert(ghost->type);
  }
  for (BlockType type : ghostClasses) {
    BlockDef block;
    block.type = type;
    block.bodyType = BlockBody::Static;
    block.position = away;
    c.blocks.push_back(block);
    ++added.blocks;
  }
  return added;
}

template <class List>
void DropLast(List& list, size_t n) {
  list.erase(list.end() - static_cast<std::ptrdiff_t>(std::min(n, list.size())), list.end());
}

}  // namespace

LevelFile BuildablePart(const LevelFile& level) {
  LevelFile part = level;
  part.description = "preview";
  part.maxInk = std::clamp(part.maxInk, 1, MAX_INK_LIMIT);
  if (part.levelHeight && !(*part.levelHeight > 0.0f && *part.levelHeight <= MAX_LEVEL_HEIGHT)) part.levelHeight.reset();
  if (part.theme.themeId && (*part.theme.themeId < 0 || *part.theme.themeId >= THEME_COUNT)) part.theme.themeId.reset();
  part.goal = Mode1Goal{1};
  part.content.hints.clear();
  const StandIns added = AddStandIns(part);
  // One object left out per round: each round the loader names the next fault.
  const size_t rounds = AllObjects(part).size() + 1;
  for (size_t i = 0; i < rounds; ++i) {
    const std::optional<LevelProblem> problem = CheckLevel(part, false);
    if (!problem || !problem->object) break;
    RemoveObjects(part, {*problem->object});
  }
  LevelContent& c = part.content;
  DropLast(c.drawAreas, added.drawAreas);
  DropLast(c.stars, added.stars);
  DropLast(c.starBoxes, added.starBoxes);
  DropLast(c.blocks, added.blocks);
  return part;
}

}  // namespace inkleap
