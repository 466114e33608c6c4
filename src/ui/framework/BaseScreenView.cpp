#include "ui/framework/BaseScreenView.h"

#include "ui/framework/ServiceAccess.h"

namespace LoomwingMods::UI {

void BaseScreenView::OnCreate() { page = GetComponent<UIPage>(); }

void BaseScreenView::OnStart() {
  windowsManager = ResolveService<Locator::Interfaces::IWindowsManager>();
  soundsManager = ResolveService<Locator::Interfaces::ISoundsManager>();
  adsManager = ResolveService<Locator::Interfaces::IAdsManager>();
}

void BaseScreenView::Show(bool withoutHide) {
  Need(page).ShowThis(withoutHide);
  if (withAnimation) StartSequence(false, nullptr);
}

void BaseScreenView::ShowDirectly() { Need(page).Show(); }

void BaseScreenView::Hide(Action onReady) {
  if (!onReady) {
    Need(page).Close();
    return;
  }
  if (withAnimation) {
    StartSequence(true, std::move(onReady));
  } else {
    onReady();
  }
}

// The banner is set by the page that ends up shown (ApplyBanner of its view).
void BaseScreenView::GoBack() { Need(page).Back(); }

void BaseScreenView::ApplyBanner() {
  // A view that has never been shown has not resolved its services yet.
  if (!adsManager) adsManager = ResolveService<Locator::Interfaces::IAdsManager>();
  if (!adsManager) return;
  if (withBanner) {
    adsManager->ShowBanner();
  } else {
    adsManager->HideBanner();
  }
}

void BaseScreenView::StartSequence(bool isReverse, Action onFinish) {
  PlayScreenSequence(animationElements, isReverse, onFinish);
}

}  // namespace LoomwingMods::UI
