/*
 * Runs the shop, the pen control and the message panel together in a test scene, all reading one
 * shipped catalogue. Ownership and the current choice live as integers in the preference store
 * ("Pen2", "CurrentPen"), and the tests check that store, the buttons' marks and the pen control
 * against each other. The last test follows a chosen pen down to the line renderers that draw its
 * layers. A frame is run after opening or changing something, before the result is read.
 */
#include <gtest/gtest.h>

#include "game/retention/RetentionTestScene.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/ui/Text.h"
#include "shop/PenButton.h"
#include "shop/PenControl.h"
#include "shop/PenStroke.h"
#include "shop/ShopManager.h"
#include "support/TextAtScales.h"
#include "ui/MessagePanel.h"

namespace inkleap {
namespace {

// The scene's own store and coins come from the base; this adds the shop's parts. The pointers
// refer to components living in the scene, so they are good for as long as this object is.
struct ShopScene : test::RetentionScene {
  ShopScene() {
    catalogue = std::make_shared<const ShopCatalogue>(ShopCatalogue::Load(ShopCatalogue::DefaultFolder()).Value());
    message = &CreateMessagePanel(*canvas);
    shop = &CreateShopManager(*canvas, catalogue);
    pen = &CreatePenControl(*scene, catalogue);
    // One frame with everything in place, before a test touches it.
    Frame();
  }
  int Price(int pen) const { return catalogue->pens[static_cast<size_t>(pen)].coinPrice; }
  void SetCoins(int value) { coins->UpdateCoin(value); }

  // The shop and the pen control get the same catalogue, so an id means the same entry to both.
  std::shared_ptr<const ShopCatalogue> catalogue;
  MessagePanel* message = nullptr;
  ShopManager* shop = nullptr;
  PenControl* pen = nullptr;
};

TEST(ShopManagerTest, AFirstVisitOwnsPenZeroInUseAndLocksTheRest) {
  ShopScene world;
  world.shop->Active();
  world.Frame();
  EXPECT_EQ(world.store->GetInt("FirstGame"), 1);
  EXPECT_EQ(world.store->GetInt("Pen0"), 1);
  EXPECT_EQ(world.store->GetInt("CurrentPen"), 0);
  // One button per catalogue entry, in the same order, which lets the loop use one index for both.
  ASSERT_EQ(world.shop->listPenButtons.size(), world.catalogue->pens.size());
  EXPECT_TRUE(world.shop->listPenButtons[0]->usingImg->ActiveSelf());
  EXPECT_FALSE(world.shop->listPenButtons[0]->locked->ActiveSelf());
  for (size_t i = 1; i < world.shop->listPenButtons.size(); ++i) {
    EXPECT_TRUE(world.shop->listPenButtons[i]->locked->ActiveSelf()) << i;
    EXPECT_EQ(world.shop->listPenButtons[i]->coinText->GetText(), std::to_string(world.Price(static_cast<int>(i))));
  }
}

// Every pen's and effect's name stays on one line in every window shape, where glyphs hinted at a
// smaller pixel size run wider ("Fountain pen" broke in two in a 420 x 980 window).
TEST(ShopManagerTest, EveryNameStaysOneLineAtEveryWindowScale) {
  ShopScene world;
  world.shop->Active();
  // Both tabs are opened for a frame so that both button lists are filled before they are
  // measured.
  world.shop->ChangeTab(1);
  world.Frame();
  world.shop->ChangeTab(0);
  world.Frame();
  ASSERT_FALSE(world.shop->listPenButtons.empty());
  ASSERT_FALSE(world.shop->listEffectButtons.empty());
  for (const auto* list : {&world.shop->listPenButtons, &world.shop->listEffectButtons}) {
    // The lists hold handles, and the label is looked up by its object's name under each button.
    for (const Handle<PenButton>& button : *list) {
      GameObject* name = button->GetGameObject().Find("Name");
      ASSERT_NE(name, nullptr);
      const Text& text = *name->GetComponent<Text>();
      for (const float scale : test::WINDOW_SCALES) {
        EXPECT_EQ(test::LayoutAtScale(text, scale).lineCount, 1) << text.GetText() << " at scale " << scale;
      }
    }
  }
}

TEST(ShopManagerTest, BuysAtTheCataloguePriceOrSaysSorry) {
  const struct {
    // Coins held relative to the price: exactly the price buys, one coin less is refused, and 250
    // more leaves 250.
    int coinsOverPrice;
    bool bought;
  } cases[] = {{0, true}, {-1, false}, {250, true}};
  for (const auto& c : cases) {
    // A new world per case, so neither coins nor ownership carry over from the case before.
    ShopScene world;
    world.shop->Active();
    world.Frame();
    const int price = world.Price(2);
    world.SetCoins(price + c.coinsOverPrice);
    // What the label says does not matter: the price is the catalogue's.
    world.shop->listPenButtons[2]->coinText->SetText("1");
    world.shop->listPenButtons[2]->Click();
    world.Frame();
    SCOPED_TRACE(c.coinsOverPrice);
    // A sale leaves the surplus; a refusal leaves the whole sum, price - 1 in the second case.
    EXPECT_EQ(world.coins->GetCoin(), c.bought ? c.coinsOverPrice : price + c.coinsOverPrice);
    EXPECT_EQ(world.store->GetInt("Pen2"), c.bought ? 1 : 0);
    EXPECT_EQ(world.store->GetInt("CurrentPen"), c.bought ? 2 : 0);
    EXPECT_EQ(world.message->IsActive(), !c.bought);
    // A purchase also puts the pen to use, and the pen control has picked that up without the test
    // calling SetInfor.
    EXPECT_EQ(world.pen->currentPen, c.bought ? 2 : 0);
  }
}

TEST(ShopManagerTest, SelectingAnOwnedItemMovesTheInUseMark) {
  ShopScene world;
  // Stored before the shop opens, so effect 3 comes up as owned and a click selects it instead of
  // buying it.
  world.store->SetInt("Effect3", 1);
  world.shop->Active();
  world.shop->ChangeTab(ShopManager::EFFECT_TAB);
  world.Frame();
  PenButton& none = *world.shop->listEffectButtons[0];
  PenButton& confetti = *world.shop->listEffectButtons[3];
  // An owned item shows one of two backgrounds: on for the one in use, off for the others.
  EXPECT_TRUE(none.bgUsingOn->ActiveSelf());
  EXPECT_TRUE(confetti.bgUsingOff->ActiveSelf());
  confetti.Click();
  // The marks slide over several frames, so the end position is read after twelve of them.
  for (int i = 0; i < 12; ++i) world.Frame();
  EXPECT_EQ(world.store->GetInt("CurrentEffect"), 3);
  EXPECT_TRUE(confetti.bgUsingOn->ActiveSelf());
  EXPECT_TRUE(none.bgUsingOff->ActiveSelf());
  // The knobs slid to the other end (and swapped their ends).
  EXPECT_EQ(confetti.imgButtonOn->AnchoredPosition(), confetti.startPoint);
  // Clicking the item in use must neither charge coins nor change the choice.
  const int coins = world.coins->GetCoin();
  confetti.Click();  // already in use: nothing
  EXPECT_EQ(world.coins->GetCoin(), coins);
  EXPECT_EQ(world.pen->currentEffect, 3);
}

TEST(PenControlTest, AnIdNotOwnedOrNotInTheCatalogueFallsBackToTheFirst) {
  // Ids 99 and -4 are stored as owned and still give pen 0, since the catalogue has no such entry;
  // id 3 falls back just when it is not owned.
  const struct {
    int current;
    bool owned;
    int used;
  } cases[] = {{3, true, 3}, {3, false, 0}, {99, true, 0}, {-4, true, 0}};
  for (const auto& c : cases) {
    ShopScene world;
    world.store->SetInt("CurrentPen", c.current);
    if (c.owned) world.store->SetInt("Pen" + std::to_string(c.current), 1);
    // The pen control was created before these values were stored, so it has to read them again.
    world.pen->SetInfor();
    EXPECT_EQ(world.pen->currentPen, c.used) << c.current;
  }
}

TEST(PenStrokeTest, LaysItsLayersAlongTheStrokeInsideItsWidth) {
  ShopScene world;
  // Without ownership SetInfor would fall back to pen 0, which has no layers to check.
  world.store->SetInt("Pen3", 1);
  world.store->SetInt("CurrentPen", 3);
  world.pen->SetInfor();
  GameObject& stroke = world.scene->CreateObject("Drawing0");
  LineRenderer& line = stroke.AddComponent<LineRenderer>();
  line.useWorldSpace = false;
  line.SetWidth(0.15f);
  line.SetColor(Color::FromRgb(0xD02030));
  line.SetPositions(std::vector<Vec2>{{0, 0}, {1, 0}});
  world.pen->StyleStroke(stroke, line);
  // Added after the styling: the layers must follow a stroke that is still growing, hence three
  // points in each of them below.
  line.AddPosition({2, 0});
  world.Frame();
  const std::vector<StrokeLayer>& layers = world.catalogue->pens[3].layers;
  const std::vector<LineRenderer*> drawn = stroke.GetComponent<PenStroke>()->Layers();
  ASSERT_EQ(drawn.size(), layers.size());
  for (size_t i = 0; i < layers.size(); ++i) {
    ASSERT_EQ(drawn[i]->PositionCount(), 3);
    // Layer offsets and widths are fractions of the stroke's width, here 0.15.
    EXPECT_NEAR(drawn[i]->GetPosition(2).y, layers[i].offset * 0.15f, 1e-5f) << i;
    EXPECT_NEAR(drawn[i]->startWidth, layers[i].width * 0.15f, 1e-5f);
    // The distance from the middle plus half the layer's width may not pass half the stroke, 0.15
    // / 2 = 0.075.
    EXPECT_LE(std::abs(drawn[i]->GetPosition(1).y) + drawn[i]->startWidth * 0.5f, 0.075f + 1e-5f);
  }
  // Turning a corner, the offset line keeps its distance.
  const std::vector<Vec2> corner = PenStroke::Offset({{0, 0}, {1, 0}, {1, 1}}, 0.1f);
  // The offset goes to the left of the direction of travel: heading along +x lifts the start to y
  // = 0.1, and heading along +y moves the end from x = 1 to 0.9.
  EXPECT_NEAR(corner[0].y, 0.1f, 1e-5f);
  EXPECT_NEAR(corner[2].x, 0.9f, 1e-5f);
}

}  // namespace
}  // namespace inkleap
