/*
 * Supplies the templates that LevelButtonManager instantiates for its buttons, chapter headers and
 * locks. Each public function returns a lambda that builds an object under the given holder and
 * plugs its parts into the component that drives it. BuildButton makes the common face, which the
 * hardest and daily templates then rearrange and extend with labels of their own. The lambdas run
 * after the function that made them has returned, so those that need the palette capture a copy of
 * it.
 */
#include "menu/LevelGridTemplates.h"

#include "menu/ChapterInfo.h"
#include "menu/LevelButton.h"
#include "menu/UIComponent.h"
#include "play/GameUIKit.h"
#include "retention/DailyChallengeLevelButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace inkleap {

namespace {

constexpr Vec2 NORMAL_SIZE{52, 52};
constexpr Vec2 HARDEST_SIZE{70, 52};
constexpr Vec2 DAILY_SIZE{128, 64};
constexpr float BUTTON_CORNER = 11.0f;
constexpr float BUTTON_LIP = 4.0f;
constexpr float MEDAL_SIZE = 11.0f;
constexpr Vec2 TOP_LEFT{0, 1};
constexpr Vec2 CENTRE{0.5f, 0.5f};

// Lets a template adjust the finished button without searching for the number again.
struct ButtonParts {
  GameObject* object = nullptr;
  Text* number = nullptr;
};

// The shared face: a lip (the corner, greyed when locked), the face, the number, the medal row.
template <class Kind>
ButtonParts BuildButton(Scene&, GameObject* parent, Vec2 size, float numberSize) {
  // Anchored to the holder's top left with a centred pivot, so the position BuildGrid sets later
  // is the button's centre. Kind has to offer the fields filled below and a Select method.
  GameObject& object = AddRect(*parent, "Level", TOP_LEFT, CENTRE, {0, 0}, size);
  Kind& button = object.AddComponent<Kind>();
  Image& lip = object.AddComponent<Image>();
  lip.SetSprite(Sprite::MakeRoundedRect({1, 1}, BUTTON_CORNER));
  lip.SetColor(LevelButton::LOCKED_GREY);
  button.corner = &lip;
  Button& tap = object.AddComponent<Button>();

  GameObject& faceObject = AddFill(object, "Face");
  // Lifts the face's bottom edge by 4 units, which leaves the lip visible under it: a 52 high
  // button has a 48 high face.
  faceObject.GetComponent<RectTransform>()->SetOffsets({0, BUTTON_LIP}, {0, 0});
  Image& face = faceObject.AddComponent<Image>();
  // Taps are left to the lip, which sits on the same object as the Button; the face is just the
  // graphic the Button tints.
  face.SetRaycastTarget(false);
  button.defaultSprite = Sprite::MakeRoundedRect({1, 1}, BUTTON_CORNER);
  button.finishedSprite = button.defaultSprite;
  face.SetSprite(button.defaultSprite);
  face.SetColor(LevelButton::LOCKED_GREY);
  button.panel = &face;
  tap.SetTargetGraphic(&face);

  const LabelStyle style = HeadingStyle(numberSize, Color::White());
  Text& number = AddLabel(faceObject, "Number", "", style);
  number.GetRectTransform().SetOffsets({2, 8}, {-2, -2});
  button.levelText = &number;

  // The medals sit on a white pill along the face's bottom edge, shown once the level is finished.
  GameObject& holder = AddRect(faceObject, "Medals", {0.5f, 0}, {0.5f, 0.5f}, {0, 3}, {MEDAL_SIZE * 3.4f, MEDAL_SIZE + 3});
  AddRounded(holder, Color::White().WithAlpha(0.92f), (MEDAL_SIZE + 3) / 2);
  holder.SetActive(false);
  button.starBackHolder = &holder;
  // Centres at -11.55, 0 and 11.55 spread the three medals over 34.1 units, inside the 37.4 wide
  // pill. Medals are hidden separately from the pill, so both have to be activated before a medal
  // is seen.
  for (int i = 0; i < 3; ++i) {
    GameObject& medal = AddRect(holder, "Medal", CENTRE, CENTRE, {(i - 1) * MEDAL_SIZE * 1.05f, 0}, {MEDAL_SIZE, MEDAL_SIZE});
    AddIcon(medal, "star", Color::FromRgb(0xFFC83D));
    medal.SetActive(false);
    button.stars[static_cast<size_t>(i)] = &medal;
  }
  // The click holds a handle and tests it, so a tap after the component is gone does nothing.
  const Handle<Kind> handle(&button);
  tap.AddOnClick([handle] {
    if (Kind* b = handle.Get()) b->Select();
  });
  return {&object, &number};
}

}  // namespace

ObjectTemplate NormalButtonTemplate(const HudPalette&) {
  return [](Scene& scene, GameObject* parent) -> GameObject& {
    return *BuildButton<LevelButton>(scene, parent, NORMAL_SIZE, 22).object;
  };
}

ObjectTemplate ThemedButtonTemplate(const HudPalette&) {
  return [](Scene& scene, GameObject* parent) -> GameObject& {
    return *BuildButton<ThemedLevelButton>(scene, parent, NORMAL_SIZE, 22).object;
  };
}

ObjectTemplate HardestButtonTemplate(const HudPalette&) {
  return [](Scene& scene, GameObject* parent) -> GameObject& {
    ButtonParts parts = BuildButton<HardestLevelButton>(scene, parent, HARDEST_SIZE, 20);
    // Splits the 48 high face into bands: the medal pill reaches up to 10, the players counter
    // takes 10 to 18, and the number 20 to 46. Moving one band means checking its neighbours.
    parts.number->GetRectTransform().SetOffsets({2, 20}, {-2, -2});
    LabelStyle style;
    style.size = 8.5f;
    style.color = Color::White().WithAlpha(0.9f);
    style.bold = true;
    GameObject& face = *parts.object->Find("Face");
    Text& passed = AddLabel(face, "PlayerPassed", HardestLevelButton::DEFAULT_PLAYER_PASSED, style);
    passed.GetRectTransform().SetOffsets({2, 10}, {-2, -30});
    parts.object->GetComponent<HardestLevelButton>()->playerPassedTotalText = &passed;
    return *parts.object;
  };
}

ObjectTemplate DailyButtonTemplate(const HudPalette& palette) {
  return [palette](Scene& scene, GameObject* parent) -> GameObject& {
    ButtonParts parts = BuildButton<DailyChallengeLevelButton>(scene, parent, DAILY_SIZE, 20);
    DailyChallengeLevelButton& button = *parts.object->GetComponent<DailyChallengeLevelButton>();
    GameObject& face = *parts.object->Find("Face");
    // "day N" on the left half, the medals under it; the state or the countdown on the right.
    parts.number->GetRectTransform().SetOffsets({4, 12}, {-DAILY_SIZE.x * 0.58f, -4});
    if (GameObject* medals = button.starBackHolder.Get()) {
      medals->GetComponent<RectTransform>()->SetAnchors({0.25f, 0}, {0.25f, 0});
    }
    // The number's box ends 74.24 units before the right edge, at 53.76, and this slot runs from
    // 54.76 to 123. The two halves therefore stay one unit apart on the 128 wide face.
    const Vec2 slot{DAILY_SIZE.x * 0.58f - 6, 24};
    GameObject& state = AddRect(face, "State", {1, 0.5f}, {1, 0.5f}, {-5, 0}, slot);
    AddRounded(state, Color::White().WithAlpha(0.92f), slot.y * 0.5f);
    button.statusText = &AddLabel(state, "Status", "", HeadingStyle(11, palette.textDark));
    button.statePanel = &state;
    state.SetActive(false);
    // Shares the state panel's slot, so showing both at once would overlap them. Both start
    // hidden.
    GameObject& time = AddRect(face, "Time", {1, 0.5f}, {1, 0.5f}, {-5, 0}, slot);
    AddRounded(time, palette.iconInk.WithAlpha(0.55f), slot.y * 0.5f);
    button.timeText = &AddLabel(time, "Time", "", HeadingStyle(11, Color::White()));
    button.timePanel = &time;
    time.SetActive(false);
    LabelStyle passed;
    passed.size = 7.5f;
    passed.color = Color::White().WithAlpha(0.9f);
    passed.bold = true;
    passed.horizontal = HorizontalAlign::Right;
    button.playerPassedTotalText = &AddPlacedLabel(face, "PlayerPassed", DailyChallengeLevelButton::DEFAULT_PLAYER_PASSED,
                                                   passed, {1, 1}, {1, 1}, {-6, -3}, {60, 10});
    return *parts.object;
  };
}

ObjectTemplate ChapterHeaderTemplate(const HudPalette& palette) {
  return [palette](Scene&, GameObject* parent) -> GameObject& {
    // A point of zero size that BuildGrid places; the card is laid out around it. Raised by 18 and
    // 64 high, the card spans from 50 above the point to 14 below. That clears the first normal
    // row, whose top edge is at -45 + 26 = -19.
    GameObject& header = AddRect(*parent, "Chapter", TOP_LEFT, CENTRE, {0, 0}, {0, 0});
    ChapterInfo& info = header.AddComponent<ChapterInfo>();
    const Vec2 cardPlace{GRID_MIDDLE_X, HEADER_RAISE};
    const Vec2 cardSize{GRID_SPAN, HEADER_HEIGHT};
    // Child 0, the ordinary face; child 1, the daily chapter's.
    GameObject& face = AddRect(header, "Face", CENTRE, CENTRE, cardPlace, cardSize);
    AddRounded(face, palette.panel.WithAlpha(0.94f), 12);
    GameObject& daily = AddRect(header, "DailyFace", CENTRE, CENTRE, cardPlace, cardSize);
    AddRounded(daily, palette.panel.WithAlpha(0.94f), 12);
    daily.SetActive(false);

    // Added after both faces, so it draws over whichever is active and leaves child indices 0 and
    // 1 to them.
    GameObject& content = AddRect(header, "Content", CENTRE, CENTRE, cardPlace, cardSize);
    LabelStyle title = HeadingStyle(17, Color::Black());
    title.horizontal = HorizontalAlign::Left;
    info.chapterName = &AddPlacedLabel(content, "Title", "", title, TOP_LEFT, TOP_LEFT, {12, -7}, {150, 20});
    LabelStyle line;
    line.size = 8.5f;
    line.color = palette.textMuted;
    line.horizontal = HorizontalAlign::Left;
    Text& description = AddPlacedLabel(content, "Description", "", line, TOP_LEFT, TOP_LEFT, {12, -28}, {GRID_SPAN - 24, 14});
    description.SetBestFit(true, 6.5f);
    info.descriptionText = &description;

    LabelStyle figure = HeadingStyle(13, palette.textDark);
    figure.horizontal = HorizontalAlign::Right;
    info.medalText = &AddPlacedLabel(content, "Medals", "", figure, {1, 1}, {1, 1}, {-12, -8}, {60, 18});
    // The 60 wide figure starts 72 units from the right edge and the icon ends at 74, which leaves
    // a gap of 2.
    AddIcon(AddRect(content, "MedalIcon", {1, 1}, {1, 1}, {-74, -8}, {16, 16}), "star", palette.medalGold);

    // Takes 150 of the card's 234 units and leaves the right end to the progress figure.
    GameObject& bar = AddRect(content, "Bar", {0, 0}, {0, 0}, {12, 9}, {GRID_SPAN - 84, 8});
    AddRounded(bar, palette.quiet, 4);
    GameObject& fillObject = AddFill(bar, "Fill");
    Image& fill = AddRounded(fillObject, palette.primary, 4);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillAmount(0);
    info.progressImage = &fill;
    LabelStyle count = figure;
    count.size = 10.5f;
    info.progressText = &AddPlacedLabel(content, "Progress", "", count, {1, 0}, {1, 0}, {-12, 4}, {64, 16});

    UIComponent& theme = content.AddComponent<UIComponent>();
    // Reads back the label assigned above, so it has to come after that assignment.
    theme.text = info.descriptionText.Get();
    info.component = &theme;
    return header;
  };
}

ObjectTemplate ChapterLockTemplate(const HudPalette& palette) {
  return [palette](Scene&, GameObject* parent) -> GameObject& {
    // Over the header and both rows of a hardest chapter.
    constexpr float top = HEADER_RAISE + HEADER_HEIGHT / 2;
    // Adds up the header step, one row step and 30 units below the middle of the second row. With
    // a top of 50 the cover is 185 high and centred at -42.5. The two rows are fixed here, so a
    // change to the hardest layout or its chapter size in LevelButtonManager needs a new value.
    constexpr float bottom = -45 - 60 - 30;
    GameObject& lock = AddRect(*parent, "ChapterLock", TOP_LEFT, CENTRE, {0, 0}, {0, 0});
    ChapterLockPanel& panel = lock.AddComponent<ChapterLockPanel>();
    GameObject& card = AddRect(lock, "Cover", CENTRE, CENTRE, {GRID_MIDDLE_X, (top + bottom) / 2},
                               {GRID_SPAN + 8, top - bottom});
    // The cover catches taps, so the locked buttons under it cannot be pressed.
    // Dark, so the message's gold level number reads on it.
    Image& cover = AddRounded(card, palette.textDark.WithAlpha(0.92f), 14);
    cover.SetRaycastTarget(true);
    AddIcon(AddRect(card, "Lock", {0.5f, 1}, {0.5f, 1}, {0, -14}, {40, 40}), "chapter_lock", palette.danger);
    const LabelStyle style = HeadingStyle(13, Color::White());
    Text& text = AddPlacedLabel(card, "Text", "", style, CENTRE, CENTRE, {0, 2}, {GRID_SPAN - 20, 70});
    text.SetLineSpacing(1.05f);
    panel.text = &text;
    ButtonLook look;
    look.face = palette.primary;
    look.lip = palette.primaryShadow;
    look.label = "PLAY NORMAL";
    look.labelSize = 12;
    look.corner = 10;
    Button& toNormal = AddLipButton(card, "ToNormal", look, {0.5f, 0}, {0.5f, 0}, {0, 14}, {120, 30});
    panel.normalModeBtn = &toNormal.GetGameObject();
    const Handle<ChapterLockPanel> handle(&panel);
    toNormal.AddOnClick([handle] {
      if (ChapterLockPanel* p = handle.Get()) p->ToNormal();
    });
    return lock;
  };
}

}  // namespace inkleap
