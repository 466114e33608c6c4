#include "ui/framework/BaseScreenController.h"

#include "ui/framework/ServiceAccess.h"

namespace LoomwingMods::UI {

void BaseScreenController::OnCreate() { view = GetComponent<BaseScreenView>(); }

void BaseScreenController::OnStart() {
  windowsManager = ResolveService<Locator::Interfaces::IWindowsManager>();
  soundsManager = ResolveService<Locator::Interfaces::ISoundsManager>();
  adsManager = ResolveService<Locator::Interfaces::IAdsManager>();
}

void BaseScreenController::Enabled() { SubscribeListeners(); }
void BaseScreenController::Disabled() { UnSubscribeListeners(); }

void BaseScreenController::ShowScreen(bool withoutHide) { Need(view).Show(withoutHide); }
void BaseScreenController::ShowScreenDirectly() { Need(Need(view).Page()).Show(); }
void BaseScreenController::GoBack() { Need(view).GoBack(); }
void BaseScreenController::HideScreen(Action onReady) { Need(view).Hide(std::move(onReady)); }
UIPage* BaseScreenController::GetPage() { return Need(view).Page(); }

}  // namespace LoomwingMods::UI
