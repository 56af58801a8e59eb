// The shop's layout: a tall card with the title and the coins, three tabs (pens, effects, coins),
// a frame in the tab's colour around the page, the two scrolling lists of rows and the coins page
// with the free-coin offer; the close cross in the corner.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenClip.h"
#include "play/GameUIKit.h"
#include "shop/CoinCounter.h"
#include "shop/CoinPanel.h"
#include "shop/PenButton.h"
#include "shop/ShopManager.h"

namespace inkleap {

namespace {

constexpr Vec2 CARD_SIZE{500, 740};
// The card sits a little high, clear of the banner at the bottom of the screen.
constexpr float CARD_RISE = 36;
// Insets of the page from the card's edges, leaving a page 500 - 44 = 456 wide and 740 - 196 - 24
// = 520 high.
constexpr float PAGE_TOP = 196;
constexpr float PAGE_BOTTOM = 24;
constexpr float PAGE_SIDE = 22;
constexpr float FRAME = 6;
constexpr Vec2 TAB_SIZE{146, 58};
// Five rows and half of a sixth show, so the list tells that it goes on.
constexpr float ROW_HEIGHT = 84;
// Rows repeat every 84 + 8 = 92 units. The list is 512 high (520 less 4 on either side); five rows
// take 8 + 5 * 92 = 468, which leaves 44 for the top half of the sixth.
constexpr float ROW_GAP = 8;
constexpr float ICON_DISC = 68;
constexpr Vec2 PRICE_SIZE{118, 48};
constexpr Vec2 TRACK_SIZE{84, 44};
constexpr float KNOB = 36;

Image& Disc(GameObject& object, Color color) {
  Image& image = object.AddComponent<Image>();
  image.SetSprite(Sprite::MakeCircle());
  image.SetColor(color);
  // The disc is decoration: it must not take the taps meant for the row's button beneath it.
  image.SetRaycastTarget(false);
  return image;
}

// The price: a pill with a coin and the number, gold when it can be bought, grey when not; a lock
// over the icon.
void AddPrice(GameObject& row, PenButton& button, const HudPalette& palette) {
  GameObject& pill = AddRect(row, "Price", {1, 0.5f}, {1, 0.5f}, {-16, 0}, PRICE_SIZE);
  // Both backgrounds cover the same pill and are handed to the button, which has one for each
  // state. They are added ahead of the coin and the number, which belong on top.
  GameObject& enable = AddFill(pill, "BuyEnable");
  AddRounded(enable, palette.medalGold, PRICE_SIZE.y * 0.5f);
  GameObject& disable = AddFill(pill, "BuyDisable");
  AddRounded(disable, palette.medalLost, PRICE_SIZE.y * 0.5f);
  AddIcon(AddRect(pill, "Coin", {0, 0.5f}, {0, 0.5f}, {6, 0}, {36, 36}), "coin", Color::White());
  button.coinText = &AddPlacedLabel(pill, "CoinText", "0", HeadingStyle(24, palette.textDark), {0, 0.5f}, {0, 0.5f},
                                    {44, 0}, {PRICE_SIZE.x - 50, 40});
  button.bgBuyEnable = &enable;
  button.bgBuyDisable = &disable;
  button.pricePill = &pill;
}

// The in-use switch: a track (green on, grey off) with a white knob that slides across.
void AddSwitch(GameObject& row, PenButton& button, const HudPalette& palette) {
  // Takes the same end of the row as the price pill, 30 to 114 units from the right edge against
  // the pill's 16 to 134, so the two are alternatives and not neighbours.
  GameObject& track = AddRect(row, "Using", {1, 0.5f}, {1, 0.5f}, {-30, 0}, TRACK_SIZE);
  GameObject& on = AddFill(track, "UsingOn");
  AddRounded(on, palette.primary, TRACK_SIZE.y * 0.5f);
  GameObject& off = AddFill(track, "UsingOff");
  AddRounded(off, palette.medalLost, TRACK_SIZE.y * 0.5f);
  // How far the knob's centre goes from the middle: (84 - 36) / 2 - 4 = 20. Its edge then stops at
  // 38 of the track's half width of 42, a margin of 4 at either end.
  const float travel = (TRACK_SIZE.x - KNOB) * 0.5f - 4;
  GameObject& knob = AddRect(track, "Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {-travel, 0}, {KNOB, KNOB});
  Disc(knob, Color::White());
  Animator& animator = track.AddComponent<Animator>();
  TweenClip pop = TweenClip::Pulse(0.25f, 1.1f);
  // The track pops once on a change; the tabs further down keep the clip's own loop setting.
  pop.loop = false;
  animator.AddBool("isActive", pop, std::nullopt);
  button.usingImg = &track;
  button.bgUsingOn = &on;
  button.bgUsingOff = &off;
  button.imgButtonOn = knob.GetComponent<RectTransform>();
  button.usingAnimator = &animator;
  // The same spot the knob was built at, so off is its resting place. The two points must stay in
  // step with travel.
  button.startPoint = {-travel, 0};
  button.endPoint = {travel, 0};
}

PenButton& AddRow(GameObject& content, ShopKind kind, int index, const std::string& name, const std::string& icon,
                  Color iconTint, const HudPalette& palette) {
  const std::string rowName = (kind == ShopKind::Pen ? "Pen " : "Effect ") + std::to_string(index);
  // Rows hang down from the top of the content: index 0 at -8, index 1 at -100, index 2 at -192.
  // FillList sizes the content with the same pitch.
  const float y = -(ROW_GAP + index * (ROW_HEIGHT + ROW_GAP));
  GameObject& row = AddRect(content, rowName, {0.5f, 1}, {0.5f, 1}, {0, y}, {CARD_SIZE.x - 2 * PAGE_SIDE - 28, ROW_HEIGHT});
  Image& face = row.AddComponent<Image>();
  face.SetSprite(Sprite::MakeRoundedRect({1, 1}, HUD_CORNER));
  face.SetColor(palette.quiet.WithAlpha(0.55f));
  Button& tap = row.AddComponent<Button>();
  // EffectButton has to derive from PenButton: both kinds are wired, stored and returned through
  // this one reference.
  PenButton& button = kind == ShopKind::Pen ? row.AddComponent<PenButton>() : row.AddComponent<EffectButton>();
  // The catalogue's parser makes an item's id equal to its place, so the loop index serves as the
  // id.
  button.id = index;
  // Capturing the reference works because the tap and the button are components of the same row
  // object.
  tap.AddOnClick([&button] { button.Click(); });

  GameObject& disc = AddRect(row, "Icon", {0, 0.5f}, {0, 0.5f}, {14, 0}, {ICON_DISC, ICON_DISC});
  Disc(disc, palette.panel);
  button.icon = &AddIcon(AddFill(disc, "Picture", 8), icon, iconTint);
  GameObject& lock = AddRect(disc, "Lock", {1, 0}, {0.5f, 0.5f}, {-6, 8}, {30, 30});
  Disc(lock, palette.iconInk);
  AddIcon(AddFill(lock, "Mark", 6), "lock", Color::White());
  button.locked = &lock;

  LabelStyle title = HeadingStyle(24, palette.textDark);
  title.horizontal = HorizontalAlign::Left;
  // Shrinks a little rather than breaking in two where glyphs hinted small run wider.
  AddPlacedLabel(row, "Name", name, title, {0, 0.5f}, {0, 0.5f}, {ICON_DISC + 28, 0}, {170, 40}).SetBestFit(true, 16.0f);
  AddPrice(row, button, palette);
  AddSwitch(row, button, palette);
  return button;
}

// A scrolling list page filling the frame, with its content.
RectTransform& AddList(GameObject& page) {
  Image& catcher = page.AddComponent<Image>();
  catcher.SetColor(Color::Clear());  // catches the drags that scroll
  ScrollRect& scroll = page.AddComponent<ScrollRect>();
  // The height stays 0 until FillList knows how many rows there are.
  GameObject& content = AddRect(page, "Content", {0.5f, 1}, {0.5f, 1}, {0, 0}, {CARD_SIZE.x - 2 * PAGE_SIDE, 0});
  RectTransform& rect = *content.GetComponent<RectTransform>();
  scroll.SetContent(&rect);
  scroll.SetMovement(ScrollMovement::Elastic);
  return rect;
}

void FillList(RectTransform& content, ShopManager& shop, ShopKind kind, const HudPalette& palette) {
  // Rows are appended in catalogue order, so a row's place in the list is its id as well.
  std::vector<Handle<PenButton>>& rows = kind == ShopKind::Pen ? shop.listPenButtons : shop.listEffectButtons;
  const int count = kind == ShopKind::Pen ? static_cast<int>(shop.catalogue->pens.size())
                                          : static_cast<int>(shop.catalogue->effects.size());
  for (int i = 0; i < count; ++i) {
    if (kind == ShopKind::Pen) {
      const Pen& pen = shop.catalogue->pens[static_cast<size_t>(i)];
      rows.emplace_back(&AddRow(content.GetGameObject(), kind, i, pen.name, pen.icon, Color::White(), palette));
    } else {
      const Effect& effect = shop.catalogue->effects[static_cast<size_t>(i)];
      rows.emplace_back(&AddRow(content.GetGameObject(), kind, i, effect.name, effect.icon, effect.color, palette));
    }
  }
  // One gap above the first row and one below each: six rows need 8 + 6 * 92 = 560, more than the
  // 512 in view, so the list scrolls.
  content.SetSizeDelta({content.SizeDelta().x, ROW_GAP + count * (ROW_HEIGHT + ROW_GAP)});
}

void AddCoinPage(GameObject& page, ShopManager& shop, const HudPalette& palette) {
  AddIcon(AddRect(page, "CoinStack", {0.5f, 1}, {0.5f, 1}, {0, -24}, {120, 120}), "coin_stack", Color::White());
  AddPlacedLabel(page, "Title", "FREE COINS", HeadingStyle(34, palette.textDark), {0.5f, 1}, {0.5f, 1}, {0, -150},
                 {360, 44});
  // The amount is fixed text, not read from the shop, so a different reward needs this label
  // changed too.
  AddPlacedLabel(page, "Amount", "+100", HeadingStyle(56, palette.medalGoldShade), {0.5f, 1}, {0.5f, 1}, {0, -192},
                 {300, 70});
  ButtonLook watch;
  watch.face = palette.primary;
  watch.lip = palette.primaryShadow;
  watch.icon = "video";
  watch.label = "WATCH";
  watch.labelSize = 28;
  Button& button = AddLipButton(page, "RewardAds", watch, {0.5f, 1}, {0.5f, 1}, {0, -270}, {230, 76});
  // The shop sits on the panel that holds this button, which is why a plain reference is enough
  // here.
  button.AddOnClick([&shop] { shop.RewardAds(); });
  shop.freeCoinButton = &button;
  LabelStyle small;
  small.size = 20;
  small.color = palette.textMuted;
  // Starts empty and is handed to the shop, which holds the handle for filling it in.
  shop.freeCoinText = &AddPlacedLabel(page, "FreeCoinTime", "", small, {0.5f, 1}, {0.5f, 1}, {0, -360}, {400, 32});
  Text& tip = AddPlacedLabel(page, "Tip", "Medals, the daily reward, the gift box and the lucky spin bring coins too.",
                             small, {0.5f, 0}, {0.5f, 0}, {0, 14}, {400, 56});
  tip.SetWrap(true);
}

}  // namespace

ShopManager& CreateShopManager(Canvas& canvas, std::shared_ptr<const ShopCatalogue> catalogue) {
  const HudPalette palette = LoadHudPalette();
  PanelFrame frame = AddPanelFrame(canvas.GetGameObject(), "ShopManager", CARD_SIZE, palette);
  GameObject& card = *frame.card;
  card.GetComponent<RectTransform>()->SetAnchoredPosition({0, CARD_RISE});
  ShopManager& shop = frame.panel->AddComponent<ShopManager>();
  // Must be set before FillList, which reads the catalogue through the shop without a null check.
  shop.catalogue = std::move(catalogue);
  // Indexed by tab number. Tabs count from 1, so the first colour belongs to no tab, and pens,
  // effects and coins take the three after it.
  shop.borderColor = {palette.quiet, palette.secondary, Color::FromRgb(0x8E6CF0), palette.medalGold};

  AddPlacedLabel(card, "Title", "SHOP", HeadingStyle(40, palette.textDark), {0, 1}, {0, 1}, {28, -28}, {200, 52});
  shop.coinCounter = &AddCoinCounter(card, "Coins", {1, 1}, {1, 1}, {-84, -30}, {150, 50}, palette);
  shop.coinText = shop.coinCounter->coinText;

  // labels and animators are read at tab - 1, so both must keep the order of the tab numbers,
  // which run from 1 to 3.
  const char* labels[] = {"PENS", "EFFECTS", "COINS"};
  Handle<Animator>* animators[] = {&shop.penTabAnimator, &shop.effectTabAnimator, &shop.coinTabAnimator};
  for (int tab = ShopManager::PEN_TAB; tab <= ShopManager::COIN_TAB; ++tab) {
    ButtonLook look;
    look.face = shop.borderColor[static_cast<size_t>(tab)];
    look.lip = palette.quietShade;
    look.label = labels[tab - 1];
    look.labelSize = 22;
    // Centres the middle tab: with a pitch of 146 + 10 the tabs stand at -156, 0 and 156, together
    // 458 of the card's 500 units.
    const float x = (tab - 2) * (TAB_SIZE.x + 10);
    Button& button = AddLipButton(card, "ChangeTab " + std::to_string(tab), look, {0.5f, 1}, {0.5f, 1},
                                  {x, -112}, TAB_SIZE);
    const size_t t = static_cast<size_t>(tab);
    shop.tabLips[t] = button.GetGameObject().GetComponent<Image>();
    // The face and its label are looked up by the names AddLipButton gives them; if one is renamed
    // the handle stays empty and no error is raised.
    if (GameObject* face = button.GetGameObject().Find("Face")) {
      shop.tabFaces[t] = face->GetComponent<Image>();
      if (GameObject* label = face->Find("Label")) shop.tabLabels[t] = label->GetComponent<Text>();
    }
    // tab is captured by value, as the loop variable changes and is gone by the time of a click.
    button.AddOnClick([&shop, tab] { shop.ChangeTab(tab); });
    Animator& animator = button.GetGameObject().AddComponent<Animator>();
    animator.AddBool("isActive", TweenClip::Pulse(1.2f, 1.05f), std::nullopt);
    *animators[tab - 1] = &animator;
  }

  GameObject& border = AddRect(card, "Border", {0, 0}, {0, 0}, {0, 0}, {0, 0});
  RectTransform& borderRect = *border.GetComponent<RectTransform>();
  borderRect.SetAnchors({0, 0}, {1, 1});
  // The border reaches FRAME beyond the page on all sides: 16 from the card's left and right, 18
  // from the bottom, 190 from the top. The fill inset by FRAME below then lands on the PAGE_
  // insets exactly.
  borderRect.SetOffsets({PAGE_SIDE - FRAME, PAGE_BOTTOM - FRAME}, {-(PAGE_SIDE - FRAME), -(PAGE_TOP - FRAME)});
  shop.boder = &AddRounded(border, palette.secondary, HUD_CORNER + FRAME);
  GameObject& pages = AddFill(border, "Pages", FRAME);
  AddRounded(pages, palette.panel, HUD_CORNER);

  GameObject& penPage = AddFill(pages, "PenView", 4);
  FillList(AddList(penPage), shop, ShopKind::Pen, palette);
  shop.penView = &penPage;
  // Child 0 is the Content object that AddList has just made, the page's one direct child; adding
  // something to the page ahead of it would break this lookup.
  shop.penViewTf = penPage.Child(0)->GetComponent<RectTransform>();
  GameObject& effectPage = AddFill(pages, "EffectView", 4);
  FillList(AddList(effectPage), shop, ShopKind::Effect, palette);
  shop.effectView = &effectPage;
  shop.effectViewTf = effectPage.Child(0)->GetComponent<RectTransform>();
  GameObject& coinPage = AddFill(pages, "CoinView", 4);
  AddCoinPage(coinPage, shop, palette);
  shop.coinView = &coinPage;

  ButtonLook cross;
  cross.face = palette.quiet;
  cross.lip = palette.quietShade;
  cross.icon = "close";
  cross.content = palette.textDark;
  cross.corner = 26;
  // Centred 14 units in from the card's top right corner, so at 52 wide it sticks out 12 units
  // past both edges.
  AddLipButton(card, "Close", cross, {1, 1}, {0.5f, 0.5f}, {-14, -14}, {52, 52}).AddOnClick([&shop] { shop.Close(); });

  AddFrameAnimator(frame);
  frame.panel->SetActive(false);
  // Runs last, once the rows, tabs, pages and labels it may reach through the shop's handles have
  // been built.
  shop.Init();
  return shop;
}

}  // namespace inkleap
