#pragma once
// A self-contained screen base a page can carry: an optional close button that clicks, and
// show and hide animations without any page work.
#include "core/interfaces/Action.h"
#include "core/interfaces/ISoundsManager.h"
#include "core/interfaces/IWindowsManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Subscription.h"
#include "platform/ui/Button.h"
#include "ui/framework/ScreenAnimation.h"

namespace LoomwingMods {

class BaseScreen : public Platform::Component {
 public:
  // Scene settings.
  Platform::Ref<Platform::UI::Button> closeButton;
  bool withAnimation = false;
  AnimationElements animationElements;

  bool WithAnimation() const { return withAnimation; }
  void Show();
  void Hide(Action onReady);

 protected:
  void OnStart() override;
  void OnCreate() override;
  void OnDestroy() override;
  virtual void OnCloseEvent();

  Locator::Interfaces::IWindowsManager* windowsManager = nullptr;
  Locator::Interfaces::ISoundsManager* soundsManager = nullptr;

 private:
  Platform::Subscription closeListener;
};

}  // namespace LoomwingMods
