#include "menu/MenuFit.h"

#include <algorithm>
#include <cmath>

#include "menu/LevelButtonManager.h"
#include "menu/MenuController.h"
#include "menu/ScreenFit.h"
#include "platform/ads/AdBanner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scene/Controller.h"

namespace inkleap {

float MenuFit::BannerInset() const {
  const GameObject* banner = GetScene().Find("BannerAd");
  return banner && banner->ActiveInHierarchy() ? AdBanner::HEIGHT : 0.0f;
}

void MenuFit::Fit(Vec2 canvasUnits, Vec2 pixels) {
  MenuController* menu = GetGameObject().GetComponent<MenuController>();
  RectTransform* frame = menu ? menu->rectTransform.Get() : nullptr;
  if (!frame || canvasUnits.x <= 0 || canvasUnits.y <= 0) return;
  inset_ = BannerInset();
  const float height = canvasUnits.y - inset_;
  // Tall phones' rows (1:2, 6:13, 9:21) ask for a narrower menu than its layout is drawn for, which
  // would put the header's counters under its buttons and the jump buttons over the grid: the menu
  // keeps its drawn width and scales down to the window's instead.
  float width = std::max(FitScreen(pixels).menuWidth, REFERENCE_WIDTH);
  float scale = canvasUnits.x / width;
  // A window wider than the squarest tablet (a desktop window, a landscape screen) would stretch
  // the menu until the header and footer left no room for the list: it keeps that tablet's column
  // in the middle instead, as tall as the window, with the background on either side.
  if (height > 0 && canvasUnits.x / height > WIDEST_ASPECT) {
    width = WIDE_MENU_WIDTH;
    scale = height / (width / WIDEST_ASPECT);
  }
  // Hung from the top of the screen, above the banner strip when there is one.
  frame->SetAnchors({0.5f, 1}, {0.5f, 1});
  frame->SetPivot({0.5f, 1});
  frame->SetAnchoredPosition({0, 0});
  frame->SetSizeDelta({width, height / scale});
  frame->GetTransform().SetLocalScale({scale, scale});
  // The list's own height: what the header and the footer leave of the menu.
  menu->topHeight = height / scale - HEADER_HEIGHT - FOOTER_HEIGHT;
  fittedCanvas_ = canvasUnits;
}

void MenuFit::Start() {
  const Canvas* canvas = Canvas::RootOf(GetGameObject());
  const InputState* input = GetScene().Services().Find<InputState>();
  if (canvas) Fit(canvas->Size(), input ? input->ScreenSize() : canvas->ScreenSize());
  SizeContent();
}

void MenuFit::LateUpdate() {
  const Canvas* canvas = Canvas::RootOf(GetGameObject());
  if (!canvas) return;
  const Vec2 size = canvas->Size();
  if (std::fabs(size.x - fittedCanvas_.x) > 0.01f || std::fabs(size.y - fittedCanvas_.y) > 0.01f ||
      BannerInset() != inset_) {
    const InputState* input = GetScene().Services().Find<InputState>();
    Fit(size, input ? input->ScreenSize() : canvas->ScreenSize());
  }
  SizeContent();
}

void MenuFit::SizeContent() {
  MenuController* menu = GetGameObject().GetComponent<MenuController>();
  if (!menu) return;
  RectTransform* content = menu->menuHolderTransform.Get();
  const LevelButtonManager* grid = menu->levelButtonManager.Get();
  if (!content || !grid) return;
  const int m = ModeValue(menu->SelectedMode());
  const float gridHeight = m >= 0 && m < LevelButtonManager::MODES ? grid->modeHolderHeight[static_cast<size_t>(m)] : 0.0f;
  // The jump to the last chapter must land inside the list, with a whole view below it.
  const float lastChapter = menu->chapterHeight * std::max(Catalogue::Game().GetTotalChapter(menu->SelectedMode()) - 1, 0) +
                            MenuController::CHAPTER_TARGET_OFFSET;
  const float view = menu->rectTransform ? menu->rectTransform->Size().y : menu->topHeight;
  const float height = std::max(GRID_TOP + gridHeight + LevelButtonManager::CONTENT_MARGIN, lastChapter + view);
  if (std::fabs(height - contentHeight_) < 0.01f) return;
  contentHeight_ = height;
  content->SetSize({REFERENCE_WIDTH, height});
}

}  // namespace inkleap
