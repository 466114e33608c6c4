#include "ui/framework/BaseScreen.h"

#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"

namespace LoomwingMods {

void BaseScreen::OnStart() {
  windowsManager = ResolveService<Locator::Interfaces::IWindowsManager>();
  soundsManager = ResolveService<Locator::Interfaces::ISoundsManager>();
}

void BaseScreen::OnCreate() {
  closeListener = UI::OnClickOf(closeButton.Get(), [this] { OnCloseEvent(); });
}

// Every handler leaves the close button, not only this screen's own.
void BaseScreen::OnDestroy() {
  closeListener.Reset();
  if (closeButton) closeButton->OnClick().RemoveAllListeners();
}

void BaseScreen::OnCloseEvent() { Need(soundsManager).PlayClick(); }

void BaseScreen::Show() {
  if (withAnimation) PlayScreenSequence(animationElements, false, nullptr);
}

void BaseScreen::Hide(Action onReady) {
  if (withAnimation) {
    PlayScreenSequence(animationElements, true, onReady);
  } else {
    Invoke(onReady);
  }
}

}  // namespace LoomwingMods
