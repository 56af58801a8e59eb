/*
 * Fills in a chapter's header in a level grid and runs the cover over a hardest chapter that is
 * still closed. SetUp stores the chapter and mode before anything else, because the colours, texts
 * and SetInfo's figures are looked up from them; SetInfo can later run alone, through Clean, to
 * refresh the figures. ShowAll and HideAll switch the buttons in levels, with isShowing stopping
 * repeated calls. The lock panel keeps only its phase and asks Controller for the threshold
 * whenever it needs it.
 */
#include "menu/ChapterInfo.h"

#include <algorithm>
#include <cctype>

#include "menu/LevelButton.h"
#include "menu/MenuController.h"
#include "menu/UIComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Catalogue.h"
#include "progress/PrefInfo.h"
#include "scene/Controller.h"
#include "theme/SceneTheme.h"

namespace inkleap {

namespace {

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char may hold for bytes above 127.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void SetText(const Handle<Text>& text, const std::string& value) {
  if (Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// 7 becomes a grey 0 followed by 7, while 10 stays plain.
std::string ChapterInfo::WithGreyZero(int value) {
  return (value <= 9 ? std::string(GREY_ZERO) : std::string()) + std::to_string(value);
}

// Normal chapters are named after the theme's materials, chapter 1 taking entry 0; with no theme
// or no such entry the title is empty. Other modes join their name and the number, and a mode
// outside the name table gives the number alone.
std::string ChapterInfo::Title(int chapter, GameMode mode) {
  const int m = ModeValue(mode);
  if (mode == GameMode::normal) {
    const SceneTheme* theme = SceneTheme::Instance;
    if (!theme || chapter < 1 || chapter > static_cast<int>(theme->colors.materials.size())) return {};
    return Upper(theme->colors.materials[static_cast<size_t>(chapter - 1)].name);
  }
  if (m < 0 || m >= Catalogue::TOTAL_MODE) return std::to_string(chapter);
  return std::string(Controller::chapterNames[static_cast<size_t>(m)]) + " " + std::to_string(chapter);
}

void ChapterInfo::SetUp(int chapterNumber, Color color, GameMode chapterMode) {
  if (GameObject* face = GetGameObject().Child(0)) face->SetActive(true);
  if (GameObject* alternative = GetGameObject().Child(1)) alternative->SetActive(false);
  chapter = chapterNumber;
  mode = chapterMode;
  const Controller* root = Controller::Instance;
  SetText(descriptionText, Upper(root ? root->GetDescriptionText(mode, chapter) : std::string()));
  if (Image* bar = progressImage.Get(); bar && SceneTheme::Instance) {
    bar->SetColor(SceneTheme::Instance->ChapterColor(chapter - 1, mode));
  }
  if (Text* name = chapterName.Get()) name->SetColor(color);
  SetText(chapterName, Title(chapter, mode));
  SetInfo();
  if (UIComponent* theme = component.Get()) {
    theme->SetUp();
    theme->Change(mode);
  }
}

void ChapterInfo::Notify() {
  if (GameObject* face = GetGameObject().Child(0)) face->SetActive(false);
  if (GameObject* alternative = GetGameObject().Child(1)) alternative->SetActive(true);
}

void ChapterInfo::SetInfo() {
  const int perChapter = Catalogue::Game().GetTotalLevelPerChapter(mode);
  const int medals = PrefInfo::GetTotalStarForChapter(chapter, mode);
  // Three medals can be won per level, so 20 levels show a total of 60.
  SetText(medalText, WithGreyZero(medals) + "/" + std::to_string(3 * perChapter));
  int finished = 0;
  for (const LevelButton* button : levels) {
    if (!button) break;
    if (button->isUnlocked) ++finished;
  }
  // A mode without levels per chapter shows an empty bar rather than dividing by zero.
  if (Image* bar = progressImage.Get()) bar->SetFillAmount(perChapter > 0 ? static_cast<float>(finished) / perChapter : 0.0f);
  // The perChapter > 0 test keeps 0 finished of 0 levels from reading as completed. With 4 of 20
  // finished the bar stands at 0.2 and the text is a grey 0, then 4|20.
  SetText(progressText, finished >= perChapter && perChapter > 0
                            ? std::string(COMPLETED)
                            : WithGreyZero(finished) + "|" + std::to_string(perChapter));
}

// isShowing starts true, so this does nothing until HideAll has run once. While the chapter is
// showing, a different currentLevel is not passed on to the buttons.
void ChapterInfo::ShowAll(int currentLevel) {
  if (isShowing) return;
  isShowing = true;
  for (LevelButton* button : levels) button->Active(currentLevel);
}

void ChapterInfo::HideAll() {
  if (!isShowing) return;
  isShowing = false;
  for (LevelButton* button : levels) button->Deactive();
}

// --- Lock ---

std::string ChapterLockPanel::LockText(int level) {
  return "complete <size=20><color=#FFD400>LEVEL " + std::to_string(level) +
         "</color></size>\nin normal mode\nto unlock this chapter";
}

void ChapterLockPanel::SetUp(int lockPhase, GameMode) {
  phase = lockPhase;
  SetText(text, LockText(Controller::GetHardestLevelModeUnlockedLevel(phase)));
}

// The bound is exclusive: with a threshold of 50, 49 levels keep the cover up and 50 remove it.
// The phase comes from SetUp, so call that first.
bool ChapterLockPanel::Check(int totalNormalLevelUnlocked) {
  if (totalNormalLevelUnlocked < Controller::GetHardestLevelModeUnlockedLevel(phase)) {
    Active();
    return true;
  }
  Deactive();
  return false;
}

void ChapterLockPanel::NormalModeButton(bool active) {
  if (GameObject* button = normalModeBtn.Get()) button->SetActive(active);
}

void ChapterLockPanel::Active() { GetGameObject().SetActive(true); }

void ChapterLockPanel::Deactive() { GetGameObject().SetActive(false); }

void ChapterLockPanel::ToNormal() {
  MenuController* menu = MenuController::Instance;
  if (!menu) return;
  menu->SelectModeButton(1);
  menu->ToCurrent();
}

}  // namespace inkleap
