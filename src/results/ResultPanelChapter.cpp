// The message after a chapter's last level: the chapter finished with its medal total, and a
// welcome to the next one; the next level starts once the message box has closed.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "play/GameController.h"
#include "progress/PrefInfo.h"
#include "results/ResultPanel.h"
#include "scene/Controller.h"
#include "sound/SoundManager.h"
#include "ui/MessagePanel.h"
#include "theme/SceneTheme.h"
#include "progress/Catalogue.h"

namespace inkleap {

namespace {

constexpr const char* HEADER = "CONGRATULATION";
// Shared by the body and the footer, so both chapter names of the hardest mode wear one red.
constexpr const char* HARDEST_RED = "#F94141";

// "<color=#RRGGBBAA>" + the name of material `index` + "</color>".
std::string MaterialName(const std::vector<PaletteEntry>& materials, size_t index) {
  // The test covers a list too short for the chapter as well as an empty one. The tag is still
  // written around the empty name, so the markup stays balanced.
  const bool known = index < materials.size();
  const Color color = known ? materials[index].color : Color::White();
  const std::string name = known ? materials[index].name : std::string();
  return "<color=" + ResultPanel::HexConverter(color) + ">" + name + "</color>";
}

std::string MedalCount(int medals, int maximum) {
  return "<size=18>" + std::to_string(medals) + "/" + std::to_string(maximum) + " MEDALS</size>";
}

}  // namespace

// The footer looks ahead to the next chapter and is left empty after the last one; the body looks
// back at the chapter just finished. A mode with no case in the first switch gets a body but no
// footer.
ChapterMessage MakeChapterMessage(GameMode mode, int chapter, int lastChapter, int medals, int maximum,
                                  const std::vector<PaletteEntry>& materials, Color halloweenColor) {
  // Zero-based index of the finished chapter, so `chapter` must be at least 1. Chapter 1 gives 0:
  // its name is material 0 and the next chapter's is material 1.
  const size_t a = static_cast<size_t>(chapter - 1);
  ChapterMessage message;
  message.header = HEADER;
  if (chapter != lastChapter) {
    switch (mode) {
      case GameMode::normal:
        message.footer = "<size=12>Welcome to chapter</size> <size=18>" + MaterialName(materials, a + 1) + "</size>";
        break;
      case GameMode::hardest:
        // The next chapter's 1-based number: after chapter 1, `a` is 0 and the footer says HARDEST
        // 2.
        message.footer = "<size=12>Welcome to</size><size=18><color=" + std::string(HARDEST_RED) + "> HARDEST " +
                         std::to_string(a + 2) + " </color></size>";
        break;
      case GameMode::halloween: message.footer = "<size=12>Happy Halloween</size>"; break;
      default: break;
    }
  }
  switch (mode) {
    case GameMode::normal:
      message.body = "YOU FINISHED CHAPTER <size=14>" + MaterialName(materials, a) + "</size> WITH\n" +
                     MedalCount(medals, maximum);
      break;
    case GameMode::hardest:
      message.body = "YOU FINISHED <size=15><color=" + std::string(HARDEST_RED) + ">HARDEST " +
                     std::to_string(chapter) + "</color></size> WITH\n" + MedalCount(medals, maximum);
      break;
    case GameMode::halloween:
      message.body = "YOU FINISHED <size=15><color=" + ResultPanel::HexConverter(halloweenColor) + ">HALLOWEEN " +
                     std::to_string(chapter) + "</color></size> WITH\n" + MedalCount(medals, maximum);
      break;
    default: {
      // Modes without a chapter message of their own name the mode.
      const int m = ModeValue(mode);
      // The range test comes before the table lookup, so a mode value outside the table gives an
      // empty title instead of reading past its end.
      const std::string title =
          m >= 0 && m < Catalogue::TOTAL_MODE ? std::string(Controller::chapterNames[static_cast<size_t>(m)]) : "";
      message.body = "YOU FINISHED " + title + " " + std::to_string(chapter) + " WITH\n" + MedalCount(medals, maximum);
      break;
    }
  }
  return message;
}

// Runs as a routine because it has to wait for the player: it shows the message, sleeps a frame at
// a time until the box closes, then starts the next level and closes this panel.
Routine ResultPanel::WaitForMessage() {
  const GameMode mode = GameController::Instance ? GameController::Instance->selectedLevelData.mode : GameMode::normal;
  const int perChapter = Catalogue::Game().GetTotalLevelPerChapter(mode);
  // Integer division turns the 1-based level into a chapter index. With 10 levels to a chapter,
  // level 10 gives 9 / 10 = 0 and level 11 gives 10 / 10 = 1. Without the - 1, a chapter's last
  // level would count towards the next chapter.
  const int a = (currentLevel - 1) / perChapter;
  const int chapter = a + 1;
  const int medals = PrefInfo::GetTotalStarForChapter(chapter, mode);
  const Controller* root = Controller::Instance;
  // Used when there is no theme: the names then come out empty and white, and the message can
  // still be built.
  static const std::vector<PaletteEntry> NO_MATERIALS;
  const ChapterMessage text =
      MakeChapterMessage(mode, chapter, Catalogue::Game().GetTotalChapter(mode), medals, perChapter * 3,
                         SceneTheme::Instance ? SceneTheme::Instance->colors.materials : NO_MATERIALS,
                         SceneTheme::Instance ? SceneTheme::Instance->ChapterColor(0, GameMode::halloween)
                                              : Color::White());

  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SFX::win, CHAPTER_WIN_VOLUME);
  WinStartEffect();
  // The root controller's box is preferred, with the message panel's own instance as the fallback.
  // If neither exists, the wait is skipped and the next level starts at once.
  const Handle<MessagePanel> message(root && root->messagePanel ? root->messagePanel.Get() : MessagePanel::Instance);
  if (message) {
    message->SetUp(text.header, text.body, text.footer);
    message->Congrat();
    // The loop below tests the handle again after each frame, since the box may be destroyed while
    // this routine is suspended.
    message->Active();
    while (message && message->IsActive()) co_await NextFrame();
  }
  if (GameController::Instance) GameController::Instance->NextLevel();
  Close();
  press = true;
}

}  // namespace inkleap
