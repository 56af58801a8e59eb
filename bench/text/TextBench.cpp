// How long the UI's text costs a frame: 30 labels, as a menu or the level HUD shows them.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/NullBackend.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

namespace inkleap {
namespace {

constexpr int LABELS_PER_FRAME = 30;

struct Label {
  std::string text;
  TextStyle style;
  Vec2 box;
};

std::vector<Label> MenuLabels() {
  const char* const texts[] = {"Level 12", "<color=#878787>00</color>7", "<size=40>Stage Clear</size>",
                               "Draw a line to make the ball reach the cup. Use as little ink as you can!",
                               "<b>Hint</b>\nWatch a video to see the answer", "Settings"};
  std::vector<Label> labels;
  for (int i = 0; i < LABELS_PER_FRAME; ++i) {
    Label label{texts[i % std::size(texts)], {}, {240, 120}};
    label.style.face = i % 3 == 0 ? FontFace::Heading : FontFace::Body;
    label.style.fontSize = 20.0f + static_cast<float>(i % 4) * 6.0f;
    label.style.horizontal = HorizontalAlign::Center;
    label.style.vertical = VerticalAlign::Middle;
    labels.push_back(label);
  }
  return labels;
}

struct Fixture {
  std::unique_ptr<FontLibrary> fonts = std::move(FontLibrary::Create().Value());
  NullTextureStore store;
  GlyphAtlas atlas{*fonts, store};
  std::vector<Label> labels = MenuLabels();
};

// Every label laid out afresh and drawn, each frame (the worst case: text that changes every frame).
void BM_LayoutAndDraw30Labels(benchmark::State& state) {
  Fixture f;
  DrawList list;
  for (auto _ : state) {
    list.Clear();
    for (const Label& label : f.labels) {
      const TextLayout layout = LayoutText(f.atlas, label.text, label.style, label.box);
      DrawText(list, layout, Vec2{10, 10}, Color::White(), 0.8f);
    }
    benchmark::DoNotOptimize(list.Vertices().data());
  }
  state.SetLabel("frames of 30 labels");
}
BENCHMARK(BM_LayoutAndDraw30Labels);

// Layouts kept between frames (the usual case: text that did not change); only drawing remains.
void BM_Draw30CachedLabels(benchmark::State& state) {
  Fixture f;
  std::vector<TextLayout> layouts;
  for (const Label& label : f.labels) layouts.push_back(LayoutText(f.atlas, label.text, label.style, label.box));
  DrawList list;
  for (auto _ : state) {
    list.Clear();
    for (const TextLayout& layout : layouts) DrawText(list, layout, Vec2{10, 10}, Color::White(), 0.8f);
    benchmark::DoNotOptimize(list.Vertices().data());
  }
  state.SetLabel("frames of 30 labels");
}
BENCHMARK(BM_Draw30CachedLabels);

// Best fit searches sizes: the dearest layout a panel asks for.
void BM_BestFitLabel(benchmark::State& state) {
  Fixture f;
  TextStyle style;
  style.fontSize = 40;
  style.bestFit = true;
  style.minFontSize = 10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LayoutText(f.atlas, f.labels[3].text, style, {200, 60}).fontSize);
  }
}
BENCHMARK(BM_BestFitLabel);

}  // namespace
}  // namespace inkleap
