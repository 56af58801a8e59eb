/*
 * Turns the parsed content of a level file into a tree of game objects under one content object.
 * BuildHolder makes one named child per group and passes each entry to that type's Create, while
 * draw areas and loose objects go directly under the content. Mechanisms come after all of these,
 * and activating the content is the last step.
 */
#include "objects/LevelContent.h"

#include "drawing/DrawArea.h"
#include "hints/Hint.h"
#include "objects/Block.h"
#include "objects/Coin.h"
#include "objects/DeadZone.h"
#include "objects/DeliverZone.h"
#include "objects/Ghost.h"
#include "objects/Ground.h"
#include "objects/Star.h"
#include "objects/StarBox.h"
#include "objects/mechanisms/MechanismBuild.h"
#include "objects/TNT.h"
#include "objects/Water.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace inkleap {

namespace {

// Adds every entry of `entries` under a new holder `name` of `content`, with `build`.
template <class Entry, class Build>
void BuildHolder(GameObject& content, std::string_view name, const std::vector<Entry>& entries, Build build) {
  // The holder is created even for an empty list, so the later ones keep their places: the goal
  // holder stays the fifth child in a level without stars or hints.
  GameObject& holder = content.GetScene().CreateObject(std::string(name), &content);
  for (const Entry& entry : entries) build(holder, entry);
}

}  // namespace

GameObject& BuildLevelContent(GameObject& levelObject, const LevelFile& file, std::string name) {
  GameObject& content = levelObject.GetScene().CreateObject(std::move(name), &levelObject);
  // Built asleep: every component wakes once the whole copy is in place.
  content.SetActive(false);
  const LevelContent& c = file.content;
  BuildHolder(content, BLOCK_HOLDER, c.blocks, [](GameObject& h, const BlockDef& d) { Block::Create(h, d); });
  BuildHolder(content, STATIC_HOLDER, c.scenery, [](GameObject& h, const GroundDef& d) { Ground::Create(h, d); });
  BuildHolder(content, STAR_HOLDER, c.stars, [](GameObject& h, const StarHolderEntry& entry) {
    if (const auto* star = std::get_if<StarDef>(&entry)) {
      Star::Create(h, *star);
    } else {
      // An entry that is not a star is taken to be a ghost; std::get throws if it holds anything
      // else.
      Ghost::Create(h, std::get<GhostDef>(entry));
    }
  });
  BuildHolder(content, HINT_HOLDER, c.hints, [](GameObject& h, const HintLineDef& d) { Hint::Create(h, d); });
  BuildHolder(content, GOAL_HOLDER, c.goals, [](GameObject& h, const DeliverZoneDef& d) { DeliverZone::Create(h, d); });
  BuildHolder(content, STAR_BOX_HOLDER, c.starBoxes, [](GameObject& h, const StarBoxDef& d) { StarBox::Create(h, d); });
  // These have no holder of their own, so they must follow the six holders to leave the holders'
  // child indices unchanged.
  for (const DrawAreaDef& area : c.drawAreas) DrawArea::Create(content, area);
  // An object of a kind not tested here adds nothing in this loop.
  for (const LevelObjectDef& object : c.objects) {
    if (const auto* dead = std::get_if<DeadZoneDef>(&object)) {
      DeadZone::Create(content, *dead);
    } else if (const auto* water = std::get_if<WaterDef>(&object)) {
      Water::Create(content, *water);
    } else if (const auto* crate = std::get_if<TNTDef>(&object)) {
      TNT::Create(content, *crate);
    } else if (const auto* coin = std::get_if<CoinDef>(&object)) {
      Coin::Create(content, *coin);
    }
  }
  BuildMechanisms(content, c);
  content.SetActive(true);
  return content;
}

}  // namespace inkleap
