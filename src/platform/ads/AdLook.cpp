/*
 * Supplies the builders the ad screens share: a canvas fit, a placed rect, and images and labels
 * made as children. The boxes and images start from unit-sized sprites or icons, and their rects
 * give them their size, so a caller places or stretches what it gets back.
 */
#include "platform/ads/AdLook_internal.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace inkleap {

void AdLook::FitInside(Canvas& canvas) {
  const Vec2 screen = canvas.ScreenSize();
  const Vec2 reference = canvas.ReferenceResolution();
  // Compares the aspect ratios by cross-multiplying, without a division. A 1000 x 1000 screen
  // against a 500 x 1000 reference gives 1000000 > 500000, so height is matched; equal ratios fall
  // to width.
  canvas.SetMatchWidthOrHeight(screen.x * reference.y > screen.y * reference.x ? 1.0f : 0.0f);
}

RectTransform& AdLook::Place(GameObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  RectTransform& rect = EnsureRectTransform(object);
  // With both anchors at one point, the size delta is the rect's full size.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

Image& AdLook::AddImage(GameObject& parent, std::string name, Sprite sprite, Color color) {
  GameObject& object = CreateUiObject(parent, std::move(name));
  Image& image = object.AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(color);
  return image;
}

Image& AdLook::AddLippedBox(GameObject& object, Color face, Color lip, float corner) {
  Image& lipImage = object.AddComponent<Image>();
  lipImage.SetSprite(Sprite::MakeRoundedRect({1, 1}, corner));
  lipImage.SetColor(lip);
  Image& faceImage = AddImage(object, "Face", Sprite::MakeRoundedRect({1, 1}, corner), face);
  RectTransform& faceRect = faceImage.GetRectTransform();
  faceRect.Stretch();
  // Raising the face's bottom edge by LIP leaves that much of the lip showing.
  faceRect.SetOffsets({0, LIP}, {0, 0});
  faceImage.SetRaycastTarget(false);
  return faceImage;
}

Text& AdLook::AddLabel(GameObject& parent, std::string name, std::string text, const Label& style) {
  // The qualifier is needed: a bare AddLabel would find this member, not the free function.
  return inkleap::AddLabel(parent, std::move(name), std::move(text),
                           {style.size, style.color, style.face, style.bold, style.horizontal, VerticalAlign::Middle});
}

}  // namespace inkleap
