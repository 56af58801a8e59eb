#include "TestPicture.h"

#include <cmath>
#include <vector>

namespace inkleap::testing {

void DrawTestPicture(Tessellator& tess, IconLibrary* icons) {
  const Color ink = Color::FromRgb(0x202830);
  const Color blue = Color::FromRgb(0x2f7de1);
  const Color red = Color::FromRgb(0xe14b3b);
  const Color green = Color::FromRgb(0x3cb371);

  // A wavy ink line of many short segments, as a mouse draws it.
  std::vector<Vec2> wave;
  for (int i = 0; i <= 120; ++i) {
    const float x = 30.0f + i * 4.0f;
    wave.push_back({x, 80.0f + 40.0f * std::sin(i * 0.12f)});
  }
  tess.StrokePolyline(wave, 14.0f, ink, ink, false);
  // The same with a colour gradient and thinner.
  for (Vec2& p : wave) p.y += 90.0f;
  tess.StrokePolyline(wave, 6.0f, blue, red, false);

  // Sharp zig-zag with a wide pen: round joins on every bend.
  const std::vector<Vec2> zigzag{{40, 300}, {110, 240}, {130, 330}, {200, 245}, {215, 335}, {290, 300}};
  tess.StrokePolyline(zigzag, 20.0f, ink, ink, false);
  // A hairpin and a very short segment.
  const std::vector<Vec2> hairpin{{330, 250}, {500, 260}, {340, 280}};
  tess.StrokePolyline(hairpin, 16.0f, red, red, false);
  const std::vector<Vec2> tiny{{380, 330}, {380.4f, 330.2f}, {470, 340}};
  tess.StrokePolyline(tiny, 12.0f, green, green, false);

  // A closed stroke and hair lines.
  const std::vector<Vec2> triangle{{60, 420}, {200, 380}, {150, 500}};
  tess.StrokePolyline(triangle, 8.0f, blue, blue, true);
  for (int i = 0; i < 6; ++i) {
    const float w = 0.5f + i * 0.5f;
    const std::vector<Vec2> line{{260.0f + i * 45.0f, 390}, {290.0f + i * 45.0f, 500}};
    tess.StrokePolyline(line, w, ink, ink, false);
  }

  // Fills: circles of many sizes, a rounded rect, a convex and a concave polygon.
  for (int i = 0; i < 7; ++i) {
    const float r = 1.5f + i * i * 1.5f;
    tess.FillCircle({40.0f + i * 12.0f + i * i * 3.0f, 580.0f}, r, i % 2 == 0 ? red : blue);
  }
  tess.FillRoundedRect({330, 540, 180, 70}, 20.0f, green);
  const std::vector<Vec2> hexagon{{100, 650}, {150, 675}, {150, 725}, {100, 750}, {50, 725}, {50, 675}};
  tess.FillConvex(hexagon, blue);
  const std::vector<Vec2> ell{{200, 650}, {230, 650}, {230, 720}, {300, 720}, {300, 750}, {200, 750}};
  tess.FillPolygon(ell, red);
  const std::vector<Vec2> star{{420, 640}, {435, 680}, {478, 682}, {444, 708}, {456, 750},
                               {420, 725}, {384, 750}, {396, 708}, {362, 682}, {405, 680}};
  tess.FillPolygon(star, Color::FromRgb(0xf2b705));

  // Partial images (flat): a bar and a radial timer.
  tess.ImageFilled(NO_TEXTURE, {40, 790, 200, 24}, {0, 0, 1, 1}, green, {FillMethod::Horizontal, 0.65f, 0, true});
  tess.ImageFilled(NO_TEXTURE, {270, 770, 60, 60}, {0, 0, 1, 1}, blue, {FillMethod::Radial360, 0.7f, 2, true});

  // A translucent stroke: gentle bends join without overlap, so it shows no darker spots.
  std::vector<Vec2> loop;
  for (int i = 0; i <= 40; ++i) {
    const float t = i * 0.16f;
    loop.push_back({150.0f + i * 4.5f, 890.0f + 35.0f * std::sin(t) * std::cos(0.5f * t)});
  }
  tess.StrokePolyline(loop, 18.0f, blue.WithAlpha(0.5f), red.WithAlpha(0.5f), false);

  if (icons != nullptr) {
    // The icons are white, for tinting: show them on a dark plate, tinted and not.
    tess.FillRoundedRect({350, 770, 180, 180}, 16.0f, ink);
    const char* names[] = {"star", "coin", "lock"};
    for (int i = 0; i < 3; ++i) {
      if (auto icon = icons->Icon(names[i], 64)) {
        tess.Image(*icon, {360.0f + i * 56.0f, 780.0f, 48.0f, 48.0f}, {0, 0, 1, 1}, i == 1 ? Color::FromRgb(0xffc53d) : Color::White());
      }
    }
    if (auto star64 = icons->Icon("star", 96)) {
      const Vec2 c{440, 885};
      std::array<Vec2, 4> corners{};
      const Vec2 offsets[4] = {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}};
      for (int i = 0; i < 4; ++i) corners[i] = c + Rotate(offsets[i], 20.0f);
      tess.ImageQuad(*star64, corners, {0, 0, 1, 1}, Color::White());
      tess.ImageFilled(*star64, {40, 850, 80, 80}, {0, 0, 1, 1}, red, {FillMethod::Radial360, 0.6f, 2, true});
    }
  }
}

}  // namespace inkleap::testing
