#pragma once
// The watch-ad popup's widgets: yes (watch a rewarded video, then install) and no (close).
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI::WatchAdScreen {

class WatchAdScreenView : public BaseScreenView {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::Button> yesButton;
  Platform::Ref<Platform::UI::Button> noButton;

  Platform::UI::Button* YesButton() const { return yesButton.Get(); }
  Platform::UI::Button* NoButton() const { return noButton.Get(); }
};

}  // namespace LoomwingMods::UI::WatchAdScreen
