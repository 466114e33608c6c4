#pragma once
// Small builders for the widgets every screen is made of, so screen layouts read as layouts.
// Positions are in layout units inside the parent: `Place` anchors a box to the parent's
// bottom-left (x, y from there), `Fill` stretches it over the parent with margins.
#include <string>

#include "localization/LocalizedRichText.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Vec2.h"

namespace LoomwingMods::SceneSetup {

struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;
};

class UiKit {
 public:
  explicit UiKit(Platform::Scene& scene) : scene_(scene) {}

  Platform::UI::RectTransform& Object(const std::string& name, Platform::SceneObject& parent);
  Platform::UI::RectTransform& Fill(const std::string& name, Platform::SceneObject& parent, Insets insets = {});
  Platform::UI::RectTransform& Place(const std::string& name, Platform::SceneObject& parent, Platform::UI::Vec2 position,
                                     Platform::UI::Vec2 size);
  // A box of `size` centred horizontally, its bottom at `y`.
  Platform::UI::RectTransform& Centered(const std::string& name, Platform::SceneObject& parent, float y,
                                        Platform::UI::Vec2 size);
  // A box of `size` whose top is `fromTop` below the parent's top, centred horizontally.
  Platform::UI::RectTransform& FromTop(const std::string& name, Platform::SceneObject& parent, float fromTop,
                                       Platform::UI::Vec2 size);

  Platform::UI::Image& Panel(Platform::UI::RectTransform& where, Platform::UI::Color color, float cornerRadius = 28);
  Platform::UI::Image& Picture(Platform::UI::RectTransform& where, const std::string& sprite, bool preserveAspect = true);
  Platform::UI::RichTextLabel& Label(Platform::UI::RectTransform& where, const std::string& phrase, float size,
                                     Platform::UI::HorizontalAlignment horizontal = Platform::UI::HorizontalAlignment::Center,
                                     Platform::UI::VerticalAlignment vertical = Platform::UI::VerticalAlignment::Middle);
  // A label with fixed text (not localized).
  Platform::UI::RichTextLabel& Text(Platform::UI::RectTransform& where, const std::string& text, float size,
                                    Platform::UI::HorizontalAlignment horizontal = Platform::UI::HorizontalAlignment::Center);
  // A blocky button with a localized caption; `sprite` is one of the button images.
  Platform::UI::Button& Button(Platform::UI::RectTransform& where, const std::string& phrase,
                               const std::string& sprite = "images/ui/button_green.png", const std::string& icon = "");
  // A round icon button: all of `where` takes the tap, the disc is drawn kIconButtonInset inside.
  Platform::UI::Button& IconButton(Platform::UI::RectTransform& where, const std::string& icon);
  static constexpr float kIconButtonInset = 12.0f;
  // A switch: a track that shows its knob on the right while on.
  Platform::UI::Toggle& Switch(Platform::UI::RectTransform& where, bool on);
  // A vertical scroll view over `where` whose content is one long localized text; the content
  // grows with the text in every language, the view ends on a line boundary, and its indicator
  // shows while there is more text than the view holds.
  Platform::UI::ScrollView& ScrollText(Platform::UI::RectTransform& where, const std::string& phrase, float size,
                                       Platform::UI::RichTextLabel** label = nullptr);
  // A full-screen dimmed backdrop that swallows taps, for popups.
  Platform::UI::Image& Backdrop(Platform::SceneObject& parent);

 private:
  Platform::Scene& scene_;
};

}  // namespace LoomwingMods::SceneSetup
