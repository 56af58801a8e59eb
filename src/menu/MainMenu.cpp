/*
 * Builds the main menu's object tree in code and plugs its parts into MenuController, which
 * receives most of the taps. CreateMainMenu makes the canvas, a centred frame, the scrolling
 * content with title and level grid, and then the header, footer and hand pointer over it.
 * Siblings draw in creation order, so the order of the build calls is also the stacking order. The
 * settings, spin and shop buttons get no click handler here and are returned for the caller to
 * connect. The grid receives its templates but no level buttons; LevelButtonManager creates those
 * later. CreateExitPanel builds the quit question separately.
 */
#include "menu/MainMenu.h"

#include "hints/HandPointer.h"
#include "menu/LevelButtonManager.h"
#include "menu/LevelGridTemplates.h"
#include "menu/MenuController.h"
#include "menu/MenuFit.h"
#include "menu/TitleOpenning.h"
#include "menu/UIComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenClip.h"
#include "play/GameUIKit.h"
#include "ui/Exit.h"

namespace inkleap {

namespace {

constexpr Vec2 TOP{0.5f, 1};
constexpr Vec2 BOTTOM{0.5f, 0};
constexpr Vec2 CENTRE{0.5f, 0.5f};
// Hides the grid card's HEADER_HEIGHT from LevelGridTemplates.h inside this unnamed namespace.
// Once the namespace closes, the plain name would be ambiguous.
constexpr float HEADER_HEIGHT = MenuFit::HEADER_HEIGHT;
constexpr float BOTTOM_HEIGHT = MenuFit::FOOTER_HEIGHT;
// How far the background and the header's and footer's bands reach past the menu's sides, menu
// units: across any window the menu sits in the middle of (a 32:9 screen leaves about 840).
constexpr float SIDE_REACH = 1500.0f;
constexpr Vec2 MODE_BUTTON_SIZE{74, 34};
constexpr float JUMP_SIZE = 30.0f;

// Turns a MenuController call into a click handler. The handle is tested at the tap, so a tap
// after the menu is gone does nothing. `call` is copied into the handler and must not refer to a
// builder's locals.
template <class Fn>
void OnClick(Button& button, MenuController& menu, Fn call) {
  const Handle<MenuController> handle(&menu);
  button.AddOnClick([handle, call] {
    if (MenuController* m = handle.Get()) call(*m);
  });
}

LabelStyle Heading(float size, Color color) { return HeadingStyle(size, color); }

// A round icon button named after its operation.
Button& AddRoundButton(GameObject& parent, std::string name, std::string icon, Color face, Color content, Vec2 anchor,
                       Vec2 position, float size) {
  GameObject& object = AddRect(parent, std::move(name), anchor, CENTRE, position, {size, size});
  Image& image = object.AddComponent<Image>();
  image.SetSprite(Sprite::MakeCircle());
  image.SetColor(face);
  Button& button = object.AddComponent<Button>();
  button.SetTargetGraphic(&image);
  // The inset is 22% on each side, so a 34 unit button leaves about 19 units for its icon.
  AddIcon(AddFill(object, "Icon", size * 0.22f), std::move(icon), content);
  return button;
}

void BuildTitle(GameObject& content, const HudPalette& palette) {
  GameObject& title = AddRect(content, "Title", TOP, TOP, {0, 0}, {345, MenuController::CHAPTER_TARGET_OFFSET});
  Text& logo = AddPlacedLabel(title, "Logo", "INKLEAP", Heading(58, palette.textDark), TOP, TOP, {0, -200}, {330, 70});
  // Pivoted at its left end, the line runs from -110 to 110, and the horizontal fill lets it be
  // drawn by degrees. The pen below starts on that same left end.
  GameObject& ink = AddRect(title, "Ink", TOP, {0, 0.5f}, {-110, -276}, {220, 7});
  Image& stroke = AddRounded(ink, palette.secondary, 3.5f);
  stroke.SetFillMethod(FillMethod::Horizontal);
  // The pen's nib, near its picture's bottom-left corner, rides on the line.
  GameObject& pen = AddRect(title, "Pen", TOP, {0.2f, 0.2f}, {-110, -276}, {34, 34});
  AddIcon(pen, "pen", Color::White());
  Text& line = AddPlacedLabel(title, "Tagline", "Draw, drop, win", Heading(15, palette.textMuted), TOP, TOP, {0, -296},
                              {300, 22});
  Text& hint = AddPlacedLabel(title, "ScrollHint", "Pick a level below", Heading(12, palette.textMuted), TOP, TOP,
                              {0, -420}, {300, 18});
  // Halloween's background is the one dark one: the title's texts turn light there.
  for (Text* text : {&logo, &line, &hint}) {
    UIComponent& themed = text->GetGameObject().AddComponent<UIComponent>();
    themed.text = text;
    themed.colors[static_cast<size_t>(ModeValue(GameMode::halloween))] = Color::White();
    // Called once the text and the halloween colour are in place.
    themed.SetUp();
  }
  TitleOpenning& opening = title.AddComponent<TitleOpenning>();
  opening.logo = &logo;
  opening.stroke = &stroke;
  opening.pen = &pen;
  opening.scrollView = content.GetComponent<RectTransform>();
  // The opening plays once the menu has slid in (the menu shows the title then).
  title.SetActive(false);
}

void BuildGrid(GameObject& content, MenuController& menu, const HudPalette& palette) {
  // The height of 100 is a start value: SizeContent replaces it through _transform once the grids
  // are built.
  GameObject& gridObject =
      AddRect(content, "LevelButtonManager", TOP, TOP, {0, -MenuFit::GRID_TOP}, {LevelButtonManager::CONTENT_WIDTH, 100});
  LevelButtonManager& grid = gridObject.AddComponent<LevelButtonManager>();
  grid._transform = gridObject.GetComponent<RectTransform>();
  // The templates have to be set before the manager's first SetUp, because that call builds the
  // grids and later ones do not rebuild them.
  grid.levelButtonTemplate = NormalButtonTemplate(palette);
  grid.hardestButtonTemplate = HardestButtonTemplate(palette);
  grid.dailyButtonTemplate = DailyButtonTemplate(palette);
  grid.themedButtonTemplate = ThemedButtonTemplate(palette);
  grid.chapterHeaderTemplate = ChapterHeaderTemplate(palette);
  grid.chapterLockTemplate = ChapterLockTemplate(palette);
  // Follows the order of the GameMode values, since entry m names holders[m], which
  // LevelButtonManager looks up by mode.
  static constexpr const char* NAMES[] = {"Normal", "Hardest", "Daily", "Halloween", "Ocean"};
  for (int m = 0; m < LevelButtonManager::MODES; ++m) {
    // A rect of zero size at the top left corner, so positive x and negative y lead right and down
    // from it into the grid.
    GameObject& holder = AddRect(gridObject, NAMES[m], {0, 1}, {0, 1}, {0, 0}, {0, 0});
    grid.holders[static_cast<size_t>(m)] = &holder;
  }
  // The halloween grid has no levels yet: a note says they are coming.
  GameObject& soon = AddRect(*grid.holders[3], "ComingSoon", {0, 1}, CENTRE, {GRID_MIDDLE_X, -60}, {GRID_SPAN, 90});
  AddRounded(soon, palette.panel.WithAlpha(0.94f), 14);
  AddPlacedLabel(soon, "Text", "COMING SOON", Heading(20, palette.textDark), CENTRE, CENTRE, {0, 10}, {GRID_SPAN, 30});
  AddPlacedLabel(soon, "More", "New levels are on their way", Heading(10, palette.textMuted), CENTRE, CENTRE, {0, -16},
                 {GRID_SPAN, 16});
  menu.comingSoonPanel = &soon;
  menu.levelButtonManager = &grid;
}

// A white band behind a bar of the menu, reaching across the whole window.
GameObject& AddBand(GameObject& bar) {
  // Has to be added before the bar's other contents, or it would cover them. The offsets widen it
  // sideways and keep the bar's height.
  GameObject& band = AddFill(bar, "Band");
  band.GetComponent<RectTransform>()->SetOffsets({-SIDE_REACH, 0}, {SIDE_REACH, 0});
  return band;
}

void BuildHeader(GameObject& frame, MenuController& menu, const HudPalette& palette, MainMenuParts& parts) {
  GameObject& header = AddRect(frame, "Header", TOP, TOP, {0, 0}, {MenuFit::REFERENCE_WIDTH, HEADER_HEIGHT});
  // Replaces the fixed width given above: with anchors on both sides and a width delta of 0, the
  // header follows the frame's width.
  header.GetComponent<RectTransform>()->SetAnchors({0, 1}, {1, 1});
  header.GetComponent<RectTransform>()->SetSizeDelta({0, HEADER_HEIGHT});
  // The band catches taps, so level buttons scrolled under the header cannot be pressed through
  // it.
  AddRounded(AddBand(header), palette.panel, 0).SetRaycastTarget(true);

  parts.settingsButton = &AddRoundButton(header, "Settings", "settings", palette.quiet, palette.textDark, {0, 1},
                                         {24, -24}, 34);
  // The medal total and the finished count.
  GameObject& medals = AddRect(header, "Medals", TOP, TOP, {-44, -8}, {80, 30});
  AddRounded(medals, palette.quiet, 15);
  AddIcon(AddRect(medals, "Icon", {0, 0.5f}, {0, 0.5f}, {6, 0}, {20, 20}), "star", palette.medalGold);
  LabelStyle count = Heading(15, palette.textDark);
  count.horizontal = HorizontalAlign::Left;
  menu.totalMedalText = &AddPlacedLabel(medals, "Total", "0", count, {0, 0.5f}, {0, 0.5f}, {30, 0}, {48, 24});
  GameObject& levels = AddRect(header, "Levels", TOP, TOP, {44, -8}, {80, 30});
  AddRounded(levels, palette.quiet, 15);
  AddIcon(AddRect(levels, "Icon", {0, 0.5f}, {0, 0.5f}, {6, 0}, {20, 20}), "check", palette.primary);
  menu.currentLevelText = &AddPlacedLabel(levels, "Finished", "000", count, {0, 0.5f}, {0, 0.5f}, {30, 0}, {48, 24});
  // The spin wheel's button, with the free spin's countdown (or "FREE") under it, and the shop's.
  GameObject& spin = AddRect(header, "SpinSlot", {1, 1}, CENTRE, {-24, -24}, {34, 34});
  parts.spinButton = &AddRoundButton(spin, "DailySpin", "spin_wheel", palette.quiet, Color::White(), CENTRE, {0, 0}, 34);
  Animator& ready = parts.spinButton->GetGameObject().AddComponent<Animator>();
  // The pulse is tied to the bool "ready"; the other state has no clip of its own.
  ready.AddBool("ready", TweenClip::Pulse(0.9f, 1.12f), std::nullopt);
  menu.spinBtnAni = &ready;
  GameObject& time = AddRect(spin, "Time", BOTTOM, TOP, {0, -2}, {60, 12});
  menu.timeObj = &time;
  menu.timeText = &AddLabel(time, "Text", "30:00", Heading(9, palette.textMuted));
  // The countdown is hidden through its whole object, the FREE label through its text's object.
  // The menu is handed exactly these two, so it has to switch them at the same level.
  time.SetActive(false);
  GameObject& free = AddRect(spin, "Free", BOTTOM, TOP, {0, -2}, {60, 12});
  Text& freeText = AddLabel(free, "Text", "FREE", Heading(9, palette.primary));
  freeText.GetGameObject().SetActive(false);
  menu.spinText = &freeText;
  GameObject& shop = AddRect(header, "ShopSlot", {1, 1}, CENTRE, {-64, -24}, {34, 34});
  parts.shopButton = &AddRoundButton(shop, "ShopManager", "shop", palette.quiet, palette.textDark, CENTRE, {0, 0}, 34);

  // The carousel: hardest, normal, daily.
  GameObject& carousel = AddRect(header, "Carousel", TOP, CENTRE, {0, -76}, {1, 1});
  // These arrays and `colors` go by place in the carousel, which is not the mode's value: hardest
  // has place 0 here but holder 1 in the grid.
  static constexpr const char* LABELS[] = {"HARDEST", "NORMAL", "DAILY"};
  static constexpr const char* ICONS[] = {"hardest", "play", "calendar"};
  const Color colors[] = {Color::FromRgb(0xF94141), palette.secondary, Color::FromRgb(0xFFB627)};
  for (int i = 0; i < 3; ++i) {
    // Centres at -90, 0 and 90 leave 16 units between the 74 wide buttons.
    GameObject& button = AddRect(carousel, "SelectModeButton " + std::to_string(i), CENTRE, CENTRE,
                                 {(i - 1) * 90.0f, 0}, MODE_BUTTON_SIZE);
    Image& face = button.AddComponent<Image>();
    face.SetSprite(Sprite::MakeRoundedRect({1, 1}, MODE_BUTTON_SIZE.y / 2));
    face.SetColor(colors[i]);
    Button& tap = button.AddComponent<Button>();
    tap.SetTargetGraphic(&face);
    LabelStyle label = Heading(10.5f, Color::White());
    label.horizontal = HorizontalAlign::Left;
    Text& text = AddPlacedLabel(button, "Label", LABELS[i], label, {0, 0.5f}, {0, 0.5f}, {26, 0}, {48, 20});
    text.SetBestFit(true, 7);
    AddIcon(AddRect(button, "Icon", {0, 0.5f}, {0, 0.5f}, {7, 0}, {16, 16}), ICONS[i], Color::White());
    menu.modeButtons[static_cast<size_t>(i)] = &button;
    // Captures i by value, because the loop is long over when a tap comes. SelectModeButton
    // receives the carousel place.
    OnClick(tap, menu, [i](MenuController& m) { m.SelectModeButton(i); });
  }
  GameObject& point = AddRect(header, "Point", TOP, CENTRE, {0, -104}, {18, 4});
  AddRounded(point, palette.secondary, 2);
  menu.pointTransform = &point;
}

void BuildFooter(GameObject& frame, MenuController& menu, const HudPalette& palette) {
  GameObject& footer = AddRect(frame, "Footer", BOTTOM, BOTTOM, {0, 0}, {MenuFit::REFERENCE_WIDTH, BOTTOM_HEIGHT});
  footer.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 0});
  footer.GetComponent<RectTransform>()->SetSizeDelta({0, BOTTOM_HEIGHT});
  AddRounded(AddBand(footer), palette.panel, 0).SetRaycastTarget(true);
  // One look serves both side buttons; just the label changes between the two calls.
  ButtonLook side;
  side.face = palette.quiet;
  side.lip = palette.quietShade;
  side.content = palette.textDark;
  side.labelSize = 13;
  side.corner = 12;
  side.label = "HARDEST";
  Button& left = AddLipButton(footer, "LeftButton", side, {0, 0.5f}, {0, 0.5f}, {14, 0}, {96, 40});
  side.label = "DAILY";
  Button& right = AddLipButton(footer, "RightButton", side, {1, 0.5f}, {1, 0.5f}, {-14, 0}, {96, 40});
  // Hands the label texts to the menu. The path has to match the child names AddLipButton creates.
  menu.leftButtonText = left.GetGameObject().Find("Face/Label")->GetComponent<Text>();
  menu.rightButtonText = right.GetGameObject().Find("Face/Label")->GetComponent<Text>();
  OnClick(left, menu, [](MenuController& m) { m.LeftButton(); });
  OnClick(right, menu, [](MenuController& m) { m.RightButton(); });
  Button& play = AddRoundButton(footer, "MiddleButton", "play", palette.secondary, Color::White(), CENTRE, {0, 6}, 62);
  // AddRoundButton puts the circle's Image on the button object itself, so this is the face and
  // not the icon.
  menu.middleButton = play.GetGameObject().GetComponent<Image>();
  OnClick(play, menu, [](MenuController& m) { m.MiddleButton(); });

  // The event modes' entry buttons, on the left above the footer: child 0 opens halloween. They
  // stay hidden until an event is set going (SetActiveEvent).
  GameObject& events = AddRect(frame, "EventButtons", {0, 0}, {0, 0}, {8, BOTTOM_HEIGHT + 10}, {44, 44});
  Button& halloween = AddRoundButton(events, "BelowButton", "halloween", palette.textDark, Color::White(), CENTRE,
                                     {0, 0}, 44);
  OnClick(halloween, menu, [](MenuController& m) { m.BelowButton(); });
  // Hides the button and not its holder, so showing it later takes activating child 0.
  halloween.GetGameObject().SetActive(false);
  menu.eventButtonsHolder = &events;

  // The jumps, on the right above the footer.
  GameObject& jumps = AddRect(frame, "Jumps", {1, 0}, {1, 0}, {-8, BOTTOM_HEIGHT + 10}, {JUMP_SIZE, JUMP_SIZE * 3 + 12});
  // Pointers to members let one loop wire the three jumps: `call` is the method a tap runs, and
  // `image` is the menu's handle that receives the button's face.
  struct Jump {
    const char* name;
    const char* icon;
    float rotation;
    float y;
    void (MenuController::*call)();
    Handle<Image> MenuController::*image;
  };
  const Jump list[] = {
      {"BackToTop", "next", 90, JUMP_SIZE * 2.5f + 12, &MenuController::BackToTop, &MenuController::backToTOpImage},
      {"ToCurrent", "hand_pointer", 0, JUMP_SIZE * 1.5f + 6, &MenuController::ToCurrent, &MenuController::toLevelImage},
      {"GoToBottom", "next", -90, JUMP_SIZE * 0.5f, &MenuController::GoToBottom, &MenuController::toBottomImage},
  };
  for (const Jump& jump : list) {
    Button& button = AddRoundButton(jumps, jump.name, jump.icon, palette.textDark, Color::White(), BOTTOM, {0, jump.y},
                                    JUMP_SIZE);
    // Turns the shared "next" icon a quarter one way for the top and the other way for the bottom.
    // The lookup relies on the child name given in AddRoundButton.
    button.GetGameObject().Find("Icon")->GetTransform().SetLocalRotation(jump.rotation);
    // The jump's tint dims the whole control (its face is white, tinted by the menu each frame).
    Image* face = button.GetGameObject().GetComponent<Image>();
    menu.*(jump.image) = face;
    // Copied out of the entry because `list` ends with this function, while the handler lives on
    // with the button.
    auto call = jump.call;
    OnClick(button, menu, [call](MenuController& m) { (m.*call)(); });
  }
}

}  // namespace

MainMenuParts CreateMainMenu(Scene& scene, Exit* exit) {
  const HudPalette palette = LoadHudPalette();
  MainMenuParts parts;
  Canvas& canvas = CreateCanvas(scene, "MenuCanvas", -1);
  parts.canvas = &canvas;
  GameObject& root = AddFill(canvas.GetGameObject(), "Menu");
  MenuController& menu = root.AddComponent<MenuController>();
  parts.menu = &menu;
  menu.menuCanvas = &canvas;
  menu.exit = exit;

  GameObject& frame = AddRect(root, "Frame", CENTRE, CENTRE, {0, 0}, {MenuFit::REFERENCE_WIDTH, 613});
  menu.rectTransform = frame.GetComponent<RectTransform>();
  // The negative inset pushes the background past the frame by SIDE_REACH on its four sides.
  GameObject& background = AddFill(frame, "Background", -SIDE_REACH);
  menu.backGroundImage = &background.AddComponent<Image>();

  GameObject& view = AddFill(frame, "Scroll");
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  // Fully transparent, it gives the scroll area a graphic that can be hit, so a drag can begin in
  // the gaps between buttons.
  view.AddComponent<Image>().SetColor(Color::White().WithAlpha(0));
  GameObject& content = AddRect(view, "Content", TOP, TOP, {0, 0}, {MenuFit::REFERENCE_WIDTH, 2000});
  scroll.SetContent(content.GetComponent<RectTransform>());
  scroll.SetViewport(view.GetComponent<RectTransform>());
  menu.scrollView = &scroll;
  menu.menuHolderTransform = content.GetComponent<RectTransform>();
  BuildTitle(content, palette);
  // The name has to match the one given in BuildTitle, which leaves the title inactive.
  menu.title = content.Find("Title");
  BuildGrid(content, menu, palette);
  // Header and footer come after the scroll view, so they cover the levels that scroll beneath
  // them.
  BuildHeader(frame, menu, palette, parts);
  BuildFooter(frame, menu, palette);
  root.AddComponent<MenuFit>();

  // Created last in the frame, so the hand draws over the grid and both bars.
  GameObject& hand = CreateUiObject(frame, "HandPointer");
  hand.GetComponent<RectTransform>()->SetSize({30, 30});
  hand.AddComponent<HandPointer>();
  // The pivot near the picture's top makes the icon hang below the point it is placed at.
  GameObject& handIcon = AddRect(hand, "Icon", CENTRE, {0.43f, 0.9f}, {8, -14}, {30, 30});
  AddIcon(handIcon, "hand_pointer", Color::White());
  return parts;
}

Exit& CreateExitPanel(Canvas& canvas) {
  const HudPalette palette = LoadHudPalette();
  const PanelFrame frame = AddPanelFrame(canvas.GetGameObject(), "Exit", {420, 300}, palette);
  Exit& exit = frame.panel->AddComponent<Exit>();
  AddPlacedLabel(*frame.card, "Question", "LEAVING SO SOON?", Heading(30, palette.textDark), TOP, TOP, {0, -40},
                 {380, 44});
  AddPlacedLabel(*frame.card, "Body", "Your progress is saved.", Heading(18, palette.textMuted), TOP, TOP, {0, -96},
                 {380, 30});
  ButtonLook quit;
  quit.face = palette.danger;
  quit.lip = palette.dangerShade;
  quit.label = "QUIT";
  // Both buttons hang on the card's bottom centre, Quit by its right edge at -8 and Stay by its
  // left edge at 8. Together they span -178 to 178 on the 420 wide card, with 16 units between
  // them.
  Button& quitButton = AddLipButton(*frame.card, "Quit", quit, {0.5f, 0}, {1, 0}, {-8, 28}, {170, 64});
  ButtonLook stay;
  stay.face = palette.primary;
  stay.lip = palette.primaryShadow;
  stay.label = "STAY";
  Button& stayButton = AddLipButton(*frame.card, "Close", stay, {0.5f, 0}, {0, 0}, {8, 28}, {170, 64});
  const Handle<Exit> handle(&exit);
  quitButton.AddOnClick([handle] { if (handle) handle->Quit(); });
  stayButton.AddOnClick([handle] { if (handle) handle->Close(); });
  AddFrameAnimator(frame);
  // Hidden as the last step, once the parts and the animator are in place.
  frame.panel->SetActive(false);
  return exit;
}

}  // namespace inkleap
