#pragma once
// The widgets of a screen and its show and hide animations. Its object also carries the
// screen's page.
#include "core/interfaces/Action.h"
#include "core/interfaces/IAdsManager.h"
#include "core/interfaces/ISoundsManager.h"
#include "core/interfaces/IWindowsManager.h"
#include "platform/scene/Component.h"
#include "ui/framework/ScreenAnimation.h"
#include "ui/framework/UIPage.h"

namespace LoomwingMods::UI {

class BaseScreenView : public Platform::Component {
 public:
  // Scene settings.
  bool withAnimation = false;
  AnimationElements animationElements;
  bool withBanner = true;

  UIPage* Page() const { return page; }

  void Show(bool withoutHide);
  void ShowDirectly();
  void Hide(Action onReady);
  void GoBack();
  // Shows or hides the banner by withBanner: called when this screen becomes the one shown.
  void ApplyBanner();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void StartSequence(bool isReverse, Action onFinish);

  Locator::Interfaces::IWindowsManager* windowsManager = nullptr;
  Locator::Interfaces::ISoundsManager* soundsManager = nullptr;

 private:
  Locator::Interfaces::IAdsManager* adsManager = nullptr;
  UIPage* page = nullptr;
};

}  // namespace LoomwingMods::UI
