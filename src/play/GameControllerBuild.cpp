// The level-play controller's object tree.

#include <string>

#include "objects/Collector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/GameController.h"
#include "play/LevelGenerator.h"
#include "play/format/LevelObjects.h"
#include "scene/Controller.h"

namespace inkleap {

GameController& GameController::Create(Scene& scene) {
  GameObject& root = scene.CreateObject("GameController");

  GameObject& generatorObject = scene.CreateObject("LevelGenerator", &root);
  LevelGenerator& generator = generatorObject.AddComponent<LevelGenerator>();
  for (std::string_view name : Controller::chapterNames) {
    generator.mapHolders.emplace_back(&scene.CreateObject(std::string(name), &generatorObject));
  }
  // Placed below the field; every level set-up puts it where its level says.
  Collector& collector = Collector::Create(scene, &root, CollectorDef{});

  GameController& controller = root.AddComponent<GameController>();
  controller.levelGenerator = &generator;
  controller.collector = &collector;
  // Hidden until a level is shown.
  root.GetTransform().SetLocalPosition({8.0f, 0.0f});
  root.SetActive(false);
  return controller;
}

}  // namespace inkleap
