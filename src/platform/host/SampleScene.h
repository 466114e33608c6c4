#pragma once
// A small screen that uses every widget kind: a gradient backdrop, a header, a card with a
// linked text, an install button, a progress bar, a checkerboard picture, and a scroll view
// with long text. The program shows it with --sample; the rendering tests check its pixels.
#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/ScrollView.h"

namespace Platform::Host {

struct SampleScene {
  // Colours the checks look for.
  static constexpr const char* kHeader = "#2D6CDF";
  static constexpr const char* kCard = "#F4F6FB";
  static constexpr const char* kButton = "#2EAD5B";
  static constexpr const char* kButtonDone = "#7A869A";
  static constexpr const char* kTrack = "#33415C";
  static constexpr const char* kFill = "#FFC23D";
  static constexpr const char* kBackdropTop = "#1B2A49";
  static constexpr const char* kBackdropBottom = "#0E1628";
  static constexpr const char* kScrollBack = "#24324F";

  explicit SampleScene(Platform::Scene& scene);

  Platform::UI::Canvas* canvas = nullptr;
  Platform::UI::Image* header = nullptr;
  Platform::UI::Image* card = nullptr;
  Platform::UI::RichTextLabel* cardText = nullptr;
  Platform::UI::Button* installButton = nullptr;
  Platform::UI::Image* installImage = nullptr;
  Platform::UI::RichTextLabel* installLabel = nullptr;
  Platform::UI::Image* progress = nullptr;
  Platform::UI::RawImage* picture = nullptr;
  Platform::UI::ScrollView* scroll = nullptr;
  Platform::UI::RichTextLabel* scrollText = nullptr;
  int installClicks = 0;
  Platform::Subscription installListener;
};

Platform::UI::Color Hex(const char* hex);

}  // namespace Platform::Host
