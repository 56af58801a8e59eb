#include <gtest/gtest.h>

#include "RetentionTestScene.h"
#include "platform/ui/Text.h"
#include "retention/GiftBox.h"
#include "support/TextAtScales.h"

namespace inkleap {
namespace {

// The caption under the result panel stays one line in every window shape: glyphs are rasterized
// at the pixel size shown, so a line that just fits at full size can grow past its box when the
// window is short (1600 x 450 shows the UI at half size, 1200 x 700 at 0.73).
TEST(GiftBoxTest, CaptionStaysOneLineAtEveryWindowScale) {
  test::RetentionScene scene;
  PrefInfo::SetGiftProgress(2);
  GiftBox& box = CreateGiftBox(scene.canvas->GetGameObject());
  box.Refresh();
  scene.Frame();
  Text* caption = box.text.Get();
  ASSERT_NE(caption, nullptr);
  ASSERT_EQ(caption->GetText(), "3 more levels to a gift");
  const float height = caption->GetGameObject().GetComponent<RectTransform>()->Size().y;
  for (const float scale : test::WINDOW_SCALES) {
    const TextLayout layout = test::LayoutAtScale(*caption, scale);
    EXPECT_EQ(layout.lineCount, 1) << "at scale " << scale;
    EXPECT_LE(layout.size.y, height + 0.5f) << "at scale " << scale;
  }
}

}  // namespace
}  // namespace inkleap
