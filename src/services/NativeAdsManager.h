#pragma once
// The game's own cross-promotion banners: a row of slots, each showing one promoted app that is
// not installed yet; a tap opens that app's store page. Nothing in the game supplies the slots'
// app ids yet, so the slots stay hidden until something calls SetUp.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"

namespace inkleap {

class NativeAdBanner;

class NativeAdsManager : public Component {
 public:
  // The game's one manager (the first one created); null before it exists and after it is
  // destroyed.
  inline static NativeAdsManager* Instance = nullptr;
  // The package identifier that marks a table entry without an app.
  static constexpr std::string_view NO_APP = "none";

  // The slots.
  std::vector<Handle<NativeAdBanner>> banners;
  // The banner picture of each promoted app, by index.
  std::vector<ObjectTemplate> adTemplates;
  // The package identifier of each promoted app, by index, per store.
  std::vector<std::string> adLinks_Android;
  std::vector<std::string> adLinks_Ios;
  // The promoted app of each slot; -1 leaves the slot empty.
  std::vector<int> adIds;
  // SetUp has run.
  bool isInit = false;

  // Once (later calls do nothing): fills each slot i with the app adIds[i] when it is a known,
  // not installed app with a picture, and hides it otherwise.
  void SetUp(std::vector<int> ids);
  // Hides every slot.
  void HideAll();
  // A slot was tapped: logs the custom event NativeAds with "_" + its id and opens its store page.
  void OnSelected(NativeAdBanner& banner);

 protected:
  void Awake() override;
  // Hides every slot (unless SetUp already filled them).
  void Start() override;
  void OnDestroy() override;

 private:
  // Fills slot `banner` with app `appId`; false when it must stay hidden.
  bool Fill(NativeAdBanner& banner, int appId);
};

}  // namespace inkleap
