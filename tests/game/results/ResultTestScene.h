#pragma once
// The HUD's test scene with what the result panel's rewards reach for: the progress store as a
// scene service, a coin manager counting through the panel's coin counter, the reward presenter
// flying into it, and the advertising hub (without an ad network: tests answer its videos by
// calling OnRewardedAd) joined to the panel.

#include <string>
#include <vector>

#include "game/hud/HudTestScene.h"
#include "platform/services/ScriptedNetworkStatus.h"
#include "platform/ui/Text.h"
#include "results/ResultRewards.h"
#include "results/RewardEffect.h"
#include "services/MasterControl.h"
#include "shop/CoinManager.h"
#include "shop/CoinPanel.h"

namespace inkleap::test {

struct ResultScene : HudScene {
  ResultScene() {
    scene->Services().Provide<PreferenceStore>(store.get());
    scene->Services().Provide<INetworkStatus>(&network);
    coins = &scene->CreateObject("CoinManager").AddComponent<CoinManager>();
    coins->coinPanels.push_back(result->coinCounter);
    effect = &CreateRewardEffect(*canvas, nullptr);
    effect->targetTransform = result->coinCounter->coinTransform->Owner().GetComponent<RectTransform>();
    hub = &scene->CreateObject("MasterControl").AddComponent<MasterControl>();
    ConnectResultRewards(*hub, *result, *message);
    Frames(1);
  }
  // The scene goes before the network it was given.
  ~ResultScene() { scene.reset(); }

  // Opens the panel for `level` won with `medals`, as the HUD does.
  void Win(int level, int medals) {
    result->Active();
    result->SetUp(level, medals);
  }
  std::string CoinText() const { return result->coinText->GetText(); }

  ScriptedNetworkStatus network;
  CoinManager* coins = nullptr;
  RewardEffect* effect = nullptr;
  MasterControl* hub = nullptr;
};

}  // namespace inkleap::test
