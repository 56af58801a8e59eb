#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/runtime/Engine.h"
#include "support/HeadlessEngine.h"

namespace inkleap {
namespace {

using Heard = std::vector<std::string>;

// A headless engine whose scene has asked for nothing yet; the screenshots go to
// $INKLEAP_ADS_CHECK_DIR when it is set (to look at them), else into the data directory.
class AdDriverTest : public ::testing::Test {
 protected:
  static std::optional<std::filesystem::path> ShotsDir() {
    const char* keep = std::getenv("INKLEAP_ADS_CHECK_DIR");
    return keep ? std::optional<std::filesystem::path>(keep) : std::nullopt;
  }
  int Run(const char* text) { return engine.Run(text, out, err); }
  RewardedCallbacks Rewarded() {
    return {[this] { heard.push_back("rewarded"); }, [this] { heard.push_back("closed"); },
            [this](const std::string& reason) { heard.push_back("failed: " + reason); }};
  }

  test::HeadlessEngine engine{ShotsDir()};
  std::ostringstream out, err;
  Heard heard;
};

TEST_F(AdDriverTest, AdCompleteAndAdCloseAnswerTheAdOnScreen) {
  struct Case {
    const char* name;
    bool rewarded;
    const char* script;
    Heard heard;
  };
  const Case cases[] = {
      {"video completed", true, "wait 2\nexpect-text \"Reward in 3\"\nscreenshot rewarded.png\nad complete\nframes 1",
       {"rewarded", "closed"}},
      {"video closed after its end", true,
       "wait 5.2\nexpect-text \"Collect\"\nscreenshot collect.png\nad close\nframes 1", {"closed"}},
      {"interstitial completed", false, "wait 1\nscreenshot interstitial.png\nad complete\nframes 1", {"closed"}},
      {"interstitial closed", false, "ad close\nframes 1", {"closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    IAdNetwork& ads = *engine->GetScene().Services().Find<IAdNetwork>();
    // Interstitials fill for a player past their first levels, minutes of play apart.
    ads.SetFinishedLevels(10);
    ASSERT_EQ(Run(c.rewarded ? "wait 1.2" : "wait 181"), 0) << err.str();
    if (c.rewarded) ads.ShowRewarded("Hint", Rewarded());
    else ASSERT_TRUE(ads.ShowInterstitial("Result", [this] { heard.push_back("closed"); }));
    ASSERT_EQ(Run(c.script), 0) << err.str();
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(ads.IsShowing());
  }
}

TEST_F(AdDriverTest, AnsweringWithNoAdOnScreenIsAScriptError) {
  for (const char* answer : {"ad complete", "ad close"}) {
    err.str("");
    EXPECT_EQ(Run((std::string("wait 1\n") + answer).c_str()), 2);
    EXPECT_NE(err.str().find(std::string("line 2: ") + answer + ": no rewarded video or interstitial is on screen"),
              std::string::npos)
        << err.str();
  }
}

// The overlay really draws: the game is dimmed to the overlay colour, the card is white, and the
// progress bar is filled in the video colour as far as the video has run.
TEST_F(AdDriverTest, TheRewardedOverlayDrawsADimmedScreenACardAndTheProgress) {
  ASSERT_EQ(Run("wait 1.2"), 0) << err.str();
  engine->Ads().ShowRewarded("Hint", Rewarded());
  ASSERT_EQ(Run("wait 2\nscreenshot rewarded-pixels.png"), 0) << err.str();
  // The cast to a reference throws if the engine renders with another backend, which fails the
  // test.
  const auto& picture = dynamic_cast<const OffscreenBackend&>(engine->Renderer());
  // Each channel may differ by up to 12: for 0x8A4FE0 the red value is 138, so 126 to 150 passes.
  const auto near = [](Pixel p, uint32_t rgb) {
    const int r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    return std::abs(p.r - r) <= 12 && std::abs(p.g - g) <= 12 && std::abs(p.b - b) <= 12;
  };
  const Pixel corner = picture.ReadPixel(4, 480);
  EXPECT_LT(corner.r + corner.g + corner.b, 3 * 70) << "dimmed";
  EXPECT_TRUE(near(picture.ReadPixel(470, 560), 0xFFFFFF)) << "the card";
  // The footer bar spans x 74..466 at y 718; 2 s of 5 fill its left 40 %.
  EXPECT_TRUE(near(picture.ReadPixel(100, 718), 0x8A4FE0)) << "filled";
  // The bar is 392 wide, so its filled part ends near x 231: the sample at 100 lies inside it and
  // this one well beyond.
  const Pixel rest = picture.ReadPixel(440, 718);
  EXPECT_FALSE(near(rest, 0x8A4FE0)) << "not yet filled";
  EXPECT_GT(rest.r + rest.g + rest.b, 3 * 160) << "the light track";
  // Also shows that the video was still on screen, since closing with no ad is a script error.
  ASSERT_EQ(Run("ad close\nframes 1"), 0) << err.str();
}

TEST_F(AdDriverTest, TheBannerIsAWhiteStripAlongTheBottom) {
  engine->Ads().ShowBanner();
  ASSERT_EQ(Run("frames 1\nscreenshot banner.png"), 0) << err.str();
  const auto& picture = dynamic_cast<const OffscreenBackend&>(engine->Renderer());
  const Pixel strip = picture.ReadPixel(300, 955), above = picture.ReadPixel(300, 860);
  // The sum reaches 765 only when all three channels are 255, so this accepts pure white alone.
  EXPECT_EQ(strip.r + strip.g + strip.b, 3 * 255) << "white";
  EXPECT_NE(above.r + above.g + above.b, 3 * 255) << "the game's background above it";
}

}  // namespace
}  // namespace inkleap
