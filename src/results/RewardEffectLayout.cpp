// The reward presenter's objects: the pool holder, the prize pop-up (a gold-rimmed card with the
// prize icon and its amount), the coin icon template and the two spark bursts.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameUIKit.h"
#include "results/RewardEffect.h"
#include "results/RewardLook_internal.h"
#include "results/SparkBurst.h"

namespace inkleap {

namespace {

// Size of a flying coin icon, units.
constexpr float ICON_SIZE = 42.0f;
// Icons made up front: a first three-medal win flies 15.
constexpr int POOL_SIZE = 15;
constexpr Vec2 POP_UP_SIZE{190, 190};
// Sparks per burst, their size and how far they fly, units.
constexpr int START_SPARKS = 6;
constexpr int LAND_SPARKS = 8;
constexpr float SPARK_SIZE = 14.0f;
constexpr float START_REACH = 34.0f;
constexpr float LAND_REACH = 46.0f;

GameObject& AddCentred(GameObject& parent, std::string name, Vec2 size) {
  return AddRect(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
}

SparkBurst& AddSparks(GameObject& parent, std::string name, int count, Color color, float reach) {
  GameObject& object = AddCentred(parent, std::move(name), {1, 1});
  SparkBurst& sparks = object.AddComponent<SparkBurst>();
  sparks.Build(count, color, SPARK_SIZE, reach);
  return sparks;
}

}  // namespace

RewardEffect& CreateRewardEffect(Canvas& gameCanvas, Canvas* menuCanvas) {
  const RewardLook look = LoadRewardLook();
  Scene& scene = gameCanvas.GetGameObject().GetScene();
  GameObject& root = scene.CreateObject("RewardEffect", &gameCanvas.GetGameObject());
  root.AddComponent<RectTransform>().Stretch();
  RewardEffect& effect = root.AddComponent<RewardEffect>();
  effect.canvasGameTransform = &gameCanvas.GetGameObject();
  if (menuCanvas) effect.canvasMenuTransform = &menuCanvas->GetGameObject();

  GameObject& holder = AddFill(root, "Holder");
  effect.holder = &holder;

  // The prize pop-up.
  GameObject& popUp = AddCentred(root, "Reward", POP_UP_SIZE);
  AddRounded(AddFill(popUp, "Rim"), look.coinShade, 28);
  AddRounded(AddFill(popUp, "Face", 6), look.palette.panel, 24);
  GameObject& prize = AddRect(popUp, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 22}, {96, 96});
  effect.rewardImg = &AddIcon(prize, "coin", Color::White());
  LabelStyle amountStyle;
  amountStyle.size = 40;
  amountStyle.bold = true;
  amountStyle.face = FontFace::Heading;
  amountStyle.color = look.palette.textDark;
  effect.rewardAmountText = &AddPlacedLabel(popUp, "Amount", "0", amountStyle, {0.5f, 0}, {0.5f, 0}, {0, 14}, {170, 48});
  popUp.SetActive(false);
  effect.rewardObj = &popUp;

  // The icon template, then the pool made from it.
  GameObject& model = AddCentred(root, "Icon", {ICON_SIZE, ICON_SIZE});
  AddIcon(model, "coin", Color::White());
  model.SetActive(false);
  for (int i = 0; i < POOL_SIZE; ++i) {
    GameObject& icon = AddCentred(holder, "Icon " + std::to_string(i), {ICON_SIZE, ICON_SIZE});
    AddIcon(icon, "coin", Color::White());
    icon.SetActive(false);
  }

  SparkBurst& start = AddSparks(root, "Sparks", START_SPARKS, look.sparkStart, START_REACH);
  SparkBurst& land = AddSparks(root, "Sparks2", LAND_SPARKS, look.sparkLand, LAND_REACH);
  effect.sparkPs = &start;
  effect.sparkPs2 = &land;
  effect.sparkPsTransform = start.GetGameObject().GetComponent<RectTransform>();
  effect.sparkPs2Transform = land.GetGameObject().GetComponent<RectTransform>();
  return effect;
}

}  // namespace inkleap
