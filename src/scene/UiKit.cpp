#include "scene/UiKit.h"

#include "platform/ui/RectMask.h"
#include "platform/ui/UIObject.h"
#include "scene/ContentHeightFitter.h"
#include "scene/LineBoundaryFitter.h"
#include "scene/Theme.h"
#include "scene/TitleFitter.h"

namespace LoomwingMods::SceneSetup {

using namespace Platform::UI;

RectTransform& UiKit::Object(const std::string& name, Platform::SceneObject& parent) {
  return CreateUIObject(scene_, name, &parent);
}

RectTransform& UiKit::Fill(const std::string& name, Platform::SceneObject& parent, Insets insets) {
  auto& rect = Object(name, parent);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetOffsetMin({insets.left, insets.bottom});
  rect.SetOffsetMax({-insets.right, -insets.top});
  return rect;
}

RectTransform& UiKit::Place(const std::string& name, Platform::SceneObject& parent, Vec2 position, Vec2 size) {
  auto& rect = Object(name, parent);
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

RectTransform& UiKit::Centered(const std::string& name, Platform::SceneObject& parent, float y, Vec2 size) {
  auto& rect = Object(name, parent);
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, y});
  rect.SetSizeDelta(size);
  return rect;
}

RectTransform& UiKit::FromTop(const std::string& name, Platform::SceneObject& parent, float fromTop, Vec2 size) {
  auto& rect = Object(name, parent);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, -fromTop});
  rect.SetSizeDelta(size);
  return rect;
}

Image& UiKit::Panel(RectTransform& where, Color color, float cornerRadius) {
  auto& image = where.Object().AddComponent<Image>();
  image.SetColor(color);
  image.SetCornerRadius(cornerRadius);
  return image;
}

Image& UiKit::Picture(RectTransform& where, const std::string& sprite, bool preserveAspect) {
  auto& image = where.Object().AddComponent<Image>();
  image.SetSprite(sprite);
  image.SetPreserveAspect(preserveAspect);
  image.SetRaycastTarget(false);
  return image;
}

RichTextLabel& UiKit::Label(RectTransform& where, const std::string& phrase, float size, HorizontalAlignment horizontal,
                            VerticalAlignment vertical) {
  auto& label = where.Object().AddComponent<RichTextLabel>();
  label.SetFontSize(size);
  label.SetColor(Theme::kText);
  label.SetAlignment(horizontal, vertical);
  label.SetWrapping(true);
  label.SetRaycastTarget(false);
  auto& localized = where.Object().AddComponent<LocalizedRichText>();
  localized.phraseName = phrase;
  return label;
}

RichTextLabel& UiKit::Text(RectTransform& where, const std::string& text, float size, HorizontalAlignment horizontal) {
  auto& label = where.Object().AddComponent<RichTextLabel>();
  label.SetFontSize(size);
  label.SetColor(Theme::kText);
  label.SetAlignment(horizontal, VerticalAlignment::Middle);
  label.SetText(text);
  label.SetRaycastTarget(false);
  return label;
}

Button& UiKit::Button(RectTransform& where, const std::string& phrase, const std::string& sprite,
                      const std::string& icon) {
  auto& background = where.Object().AddComponent<Image>();
  background.SetSprite(sprite);
  background.SetType(Image::Type::Sliced);
  background.SetSliceBorder({16, 16, 16, 16});
  auto& button = where.Object().AddComponent<Platform::UI::Button>();
  float textLeft = 24;
  if (!icon.empty()) {
    auto& iconRect = Object("Icon", where.Object());
    iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect.SetPivot({0, 0.5f});
    iconRect.SetAnchoredPosition({28, 0});
    iconRect.SetSizeDelta({84, 84});
    Picture(iconRect, icon);
    textLeft = 124;
  }
  auto& caption = Fill("Caption", where.Object(), {textLeft, 8, 24, 8});
  auto& label = Label(caption, phrase, Theme::kButtonTextSize);
  label.SetBold(true);
  // One line in every language: long captions get a smaller size instead of a second line.
  label.SetWrapping(false);
  auto& fitter = caption.Object().AddComponent<TitleFitter>();
  fitter.label = &label;
  fitter.fullSize = Theme::kButtonTextSize;
  return button;
}

Button& UiKit::IconButton(RectTransform& where, const std::string& icon) {
  // The whole box takes the tap; the disc drawn inside it is smaller, so a finger-sized target
  // does not crowd the bar.
  auto& disc = Fill("Disc", where.Object(), {kIconButtonInset, kIconButtonInset, kIconButtonInset, kIconButtonInset});
  auto& background = disc.Object().AddComponent<Image>();
  background.SetColor(Theme::kPanelLight);
  background.SetCornerRadius(where.SizeDelta().y / 2 - kIconButtonInset);
  background.SetRaycastTarget(false);
  auto& button = where.Object().AddComponent<Platform::UI::Button>();
  button.SetTargetGraphic(&background);
  Picture(Fill("Icon", disc.Object(), {22, 22, 22, 22}), icon);
  return button;
}

Toggle& UiKit::Switch(RectTransform& where, bool on) {
  // Off, the track shows in its own colour, so the switch reads as a switch on any panel.
  auto& track = where.Object().AddComponent<Image>();
  track.SetColor(Theme::kSwitchOff);
  track.SetCornerRadius(where.SizeDelta().y / 2);
  // The off knob first, so the 'on' look covers it while on.
  auto& offKnob = Object("OffKnob", where.Object());
  offKnob.SetAnchors({0, 0.5f}, {0, 0.5f});
  offKnob.SetPivot({0, 0.5f});
  offKnob.SetAnchoredPosition({8, 0});
  offKnob.SetSizeDelta({where.SizeDelta().y - 16, where.SizeDelta().y - 16});
  Panel(offKnob, Theme::kTextSoft, (where.SizeDelta().y - 16) / 2).SetRaycastTarget(false);
  auto& onLook = Fill("On", where.Object());
  auto& onTrack = Panel(onLook, Theme::kAccent, where.SizeDelta().y / 2);
  onTrack.SetRaycastTarget(false);
  auto& knob = Object("Knob", onLook.Object());
  knob.SetAnchors({1, 0.5f}, {1, 0.5f});
  knob.SetPivot({1, 0.5f});
  knob.SetAnchoredPosition({-8, 0});
  knob.SetSizeDelta({where.SizeDelta().y - 16, where.SizeDelta().y - 16});
  Panel(knob, Theme::kText, (where.SizeDelta().y - 16) / 2).SetRaycastTarget(false);
  auto& toggle = where.Object().AddComponent<Toggle>();
  toggle.SetGraphicObject(&onLook.Object());
  toggle.SetIsOnWithoutNotify(on);
  return toggle;
}

ScrollView& UiKit::ScrollText(RectTransform& where, const std::string& phrase, float size, RichTextLabel** labelOut) {
  auto& viewport = Fill("Viewport", where.Object());
  viewport.Object().AddComponent<RectMask>();
  auto& content = Object("Content", viewport.Object());
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetAnchoredPosition({0, 0});
  content.SetSizeDelta({0, 2000});
  auto& textRect = Fill("Text", content.Object(), {12, 20, 12, 20});
  auto& label = Label(textRect, phrase, size, HorizontalAlignment::Left, VerticalAlignment::Top);
  label.SetLineSpacing(1.15f);
  label.SetRaycastTarget(true);  // links in the text take taps
  auto& fitter = content.Object().AddComponent<ContentHeightFitter>();
  fitter.label = &label;
  auto& lines = where.Object().AddComponent<LineBoundaryFitter>();
  lines.label = &label;
  lines.viewport = &viewport;
  lines.textTop = 20;
  auto& scroll = where.Object().AddComponent<ScrollView>();
  scroll.SetViewport(viewport);
  scroll.SetContent(content);
  // A text longer than its box says so before anyone scrolls.
  scroll.SetKeepsIndicatorInSight(true);
  if (labelOut) *labelOut = &label;
  return scroll;
}

Image& UiKit::Backdrop(Platform::SceneObject& parent) {
  auto& rect = Fill("Backdrop", parent);
  auto& image = rect.Object().AddComponent<Image>();
  image.SetColor(Theme::kDim);
  return image;
}

}  // namespace LoomwingMods::SceneSetup
