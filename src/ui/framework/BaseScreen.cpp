#include "ui/framework/BaseScreen.h"

#include "ui/framework/ServiceAccess.h"

namespace LoomwingMods {

void BaseScreen::OnStart() {
  windowsManager = ResolveService<Locator::Interfaces::IWindowsManager>();
  soundsManager = ResolveService<Locator::Interfaces::ISoundsManager>();
}

void BaseScreen::OnCreate() {
  if (closeButton) closeButton->OnClick().AddListener([this] { OnCloseEvent(); });
}

void BaseScreen::OnDestroy() {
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
