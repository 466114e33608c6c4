#pragma once
// A scene with one root canvas on the default test phone (1080 x 1920 at 480 dpi, one layout
// unit per pixel), on a virtual clock, with the fixed-width text measurer.
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UIObject.h"
#include "support/SceneFixture.h"

namespace Testing {

struct UIFixture : SceneFixture {
  Platform::UI::Canvas* canvas = nullptr;

  UIFixture() {
    Platform::UI::Screen::Reset();
    Platform::UI::TextMeasurer::ResetToDefault();
    auto& root = Platform::UI::CreateUIObject(*scene, "Canvas");
    canvas = &root.Object().AddComponent<Platform::UI::Canvas>();
  }
  ~UIFixture() { Platform::UI::Screen::Reset(); }

  // A UI object under `parent` (the canvas by default) covering `rect` of its parent, given
  // as an anchored box from the parent's bottom-left corner.
  Platform::UI::RectTransform& Box(const std::string& name, Platform::UI::Rect rect,
                                   Platform::SceneObject* parent = nullptr) {
    auto& transform =
        Platform::UI::CreateUIObject(*scene, name, parent ? parent : &canvas->Object());
    transform.SetAnchors({0, 0}, {0, 0});
    transform.SetPivot({0, 0});
    transform.SetAnchoredPosition({rect.x, rect.y});
    transform.SetSizeDelta({rect.w, rect.h});
    return transform;
  }

  // A scroll view covering `rect` of the canvas whose content (set in `content`) is anchored to
  // its top, as wide as the view and `contentHeight` high.
  Platform::UI::ScrollView& TallList(const std::string& name, Platform::UI::Rect rect, float contentHeight,
                                     Platform::UI::RectTransform*& content) {
    auto& viewRect = Box(name, rect);
    viewRect.Object().AddComponent<Platform::UI::Image>();
    auto& view = viewRect.Object().AddComponent<Platform::UI::ScrollView>();
    content = &Platform::UI::CreateUIObject(*scene, "content", &viewRect.Object());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, contentHeight});
    view.SetContent(*content);
    return view;
  }

  // Moves virtual time to `seconds` and runs one frame there.
  void RunFrameAt(double seconds) {
    clock.Advance(seconds - clock.Now());
    scene->RunFrame();
  }
};

}  // namespace Testing
