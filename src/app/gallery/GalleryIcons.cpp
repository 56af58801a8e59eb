// The icon grid: every SVG of the icon directory, labelled with its name. Icons drawn pure white
// (meant to be tinted) sit on dark tiles, full-colour ones on tiles of the page's colour.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/gallery/GalleryCamera.h"
#include "app/gallery/Gallery_internal.h"
#include "theme/ThemeColors.h"
#include "app/sample/UiKit.h"
#include "platform/core/AssetDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace inkleap {

namespace {

constexpr int COLUMNS = 7;
// Has to hold the tile (50), the gap of 2 and the label (18); the remaining 6 units separate the
// rows.
constexpr float CELL_HEIGHT = 76.0f;
constexpr float TILE = 50.0f;
constexpr float ICON = 36.0f;
constexpr float TILE_CORNER = 10.0f;
constexpr float TILE_RIM = 2.0f;
constexpr float LABEL_HEIGHT = 18.0f;
constexpr float LABEL_SIZE = 10.0f;
constexpr float LABEL_MIN_SIZE = 8.0f;

struct IconFile {
  std::string name;
  bool tinted = false;
};

// The text with every <mask>...</mask> part taken out (masks cut details out in black and white).
std::string WithoutMasks(std::string text) {
  for (size_t begin; (begin = text.find("<mask")) != std::string::npos;) {
    const size_t close = text.find("</mask>", begin);
    text.erase(begin, close == std::string::npos ? std::string::npos : close + 7 - begin);
  }
  return text;
}

// Whether an icon uses only white outside its masks (a tinted icon; details are cut out).
bool IsTintedIcon(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = WithoutMasks(text.str());
  // Looks at hex colours alone, so an icon with none outside its masks also counts as tinted.
  // "#fff" and "#FFFFFF" pass, while "#1F1F1F" fails at its first digit.
  for (size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
    size_t digits = 0;
    while (at + 1 + digits < svg.size() && std::isxdigit(static_cast<unsigned char>(svg[at + 1 + digits]))) ++digits;
    // For "#cut" the count stops at the u with one hex digit, so the reference is skipped.
    if (digits != 3 && digits != 6) continue;  // not a colour (an id reference such as url(#cut))
    for (size_t i = 0; i < digits; ++i) {
      if (std::toupper(static_cast<unsigned char>(svg[at + 1 + i])) != 'F') return false;
    }
  }
  return true;
}

// Takes files directly in the directory whose extension is exactly ".svg", in lower case. The stem
// serves both as the label and as the name given to Sprite::MakeIcon.
std::vector<IconFile> ListIcons(const std::filesystem::path& directory) {
  std::vector<IconFile> icons;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (entry.path().extension() != ".svg") continue;
    icons.push_back({entry.path().stem().string(), IsTintedIcon(entry.path())});
  }
  // Directory iteration has no promised order; sorting keeps the grid the same from run to run.
  std::sort(icons.begin(), icons.end(), [](const IconFile& a, const IconFile& b) { return a.name < b.name; });
  return icons;
}

void AddIconCell(GalleryCanvas& gallery, const IconFile& icon, Vec2 topLeft, float cellWidth, Color background) {
  const ThemeColors& theme = gallery.theme;
  GameObject& tileObject =
      PlaceInColumn(gallery, "Icon " + icon.name, {topLeft.x + (cellWidth - TILE) * 0.5f, topLeft.y}, {TILE, TILE});
  Image& rim = tileObject.AddComponent<Image>();
  rim.SetSprite(Sprite::MakeRoundedRect({1, 1}, TILE_CORNER));
  // For a tinted icon this image is the whole dark tile. For a full-colour one it is covered by
  // the fill below except for a rim 2 units wide.
  rim.SetColor(icon.tinted ? theme.Ui("textDark") : theme.Ui("panelShadow"));
  // None of the cell's images takes pointer hits, so a drag begun on an icon can reach the
  // gallery's own image and scroll.
  rim.SetRaycastTarget(false);
  if (!icon.tinted) {
    GameObject& inner = CreateUiObject(tileObject, "Tile");
    inner.GetComponent<RectTransform>()->Stretch(TILE_RIM);
    Image& fill = inner.AddComponent<Image>();
    // The inner corner is smaller by the rim's width, 8 against 10, so the rim stays equally thick
    // around the bends.
    fill.SetSprite(Sprite::MakeRoundedRect({1, 1}, TILE_CORNER - TILE_RIM));
    fill.SetColor(background);
    fill.SetRaycastTarget(false);
  }
  GameObject& iconObject = CreateUiObject(tileObject, "Picture");
  Place(iconObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {ICON, ICON});
  Image& picture = iconObject.AddComponent<Image>();
  picture.SetSprite(Sprite::MakeIcon(icon.name));
  picture.SetRaycastTarget(false);

  Text& label = AddCaption(gallery, "Name " + icon.name, icon.name, {topLeft.x, topLeft.y + TILE + 2},
                           {cellWidth, LABEL_HEIGHT}, LABEL_SIZE);
  // A long name stays on one line and shrinks from size 10 down to 8 to fit the cell.
  label.SetWrap(false);
  label.SetBestFit(true, LABEL_MIN_SIZE);
}

}  // namespace

// Titles the grid with the counts, then fills it row by row. The icons are read from disk on each
// call, since IsTintedIcon has to look inside every file.
float BuildIconSection(GalleryCanvas& gallery, float top) {
  const std::vector<IconFile> icons = ListIcons(AssetPath("icons"));
  const int tinted = static_cast<int>(std::count_if(icons.begin(), icons.end(), [](const IconFile& i) { return i.tinted; }));
  float y = AddSectionTitle(gallery,
                            "Icons: " + std::to_string(icons.size()) + " (" + std::to_string(tinted) + " tinted, " +
                                std::to_string(icons.size() - tinted) + " full colour)",
                            top);
  const float cellWidth = (GalleryCamera::COLUMN_WIDTH - 2 * GALLERY_MARGIN) / COLUMNS;
  for (size_t i = 0; i < icons.size(); ++i) {
    // With 7 columns, icon 9 lands in column 2 of row 1, counted from 0.
    const int column = static_cast<int>(i % COLUMNS), row = static_cast<int>(i / COLUMNS);
    AddIconCell(gallery, icons[i], {GALLERY_MARGIN + column * cellWidth, y + row * CELL_HEIGHT}, cellWidth,
                gallery.background);
  }
  // Rounds up, so a part-filled row takes its full height: 15 icons need 3 rows. No icons give 0
  // rows, and the next section follows the title directly.
  const int rows = static_cast<int>((icons.size() + COLUMNS - 1) / COLUMNS);
  return y + rows * CELL_HEIGHT;
}

}  // namespace inkleap
