#pragma once
// The logic of a screen: attaches its handlers to the view's buttons while the screen is
// active, and is what the window manager talks to.
#include "core/interfaces/Action.h"
#include "core/interfaces/IAdsManager.h"
#include "core/interfaces/ISoundsManager.h"
#include "core/interfaces/IWindowsManager.h"
#include "platform/scene/Component.h"
#include "ui/framework/BaseScreenView.h"

namespace LoomwingMods::UI {

class BaseScreenController : public Platform::Component {
 public:
  virtual void ShowScreen(bool withoutHide);
  virtual void ShowScreenDirectly();
  virtual void GoBack();
  virtual void HideScreen(Action onReady);
  virtual UIPage* GetPage();

  BaseScreenView* View() const { return view; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override {}
  void OnEnable() final { Enabled(); }
  void OnDisable() final { Disabled(); }
  virtual void Enabled();
  virtual void Disabled();
  virtual void SubscribeListeners() {}
  virtual void UnSubscribeListeners() {}

  // The view as the screen's own view class, or none when it is of another class.
  template <class V>
  V* ViewAs() const {
    return dynamic_cast<V*>(view);
  }

  BaseScreenView* view = nullptr;
  Locator::Interfaces::IWindowsManager* windowsManager = nullptr;
  Locator::Interfaces::ISoundsManager* soundsManager = nullptr;
  Locator::Interfaces::IAdsManager* adsManager = nullptr;
};

}  // namespace LoomwingMods::UI
