#include "ui/screens/SavingScreen/SavingScreenView.h"

#include "platform/log/Log.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/screens/LoadingScreen/LoadingTextAnimator.h"

namespace LoomwingMods::UI::SavingScreen {

void SavingScreenView::OnCreate() {
  BaseScreenView::OnCreate();
  savingTextAnimator = GetComponentInChildren<LoadingTextAnimator>();
  if (!savingTextAnimator) Platform::Log::Warning("SavingScreenView: no LoadingTextAnimator on " + Object().Name());
}

void SavingScreenView::AnimateText() { Need(savingTextAnimator.Get()).StartTextAnimation(); }

void SavingScreenView::StopAnimateText() { Need(savingTextAnimator.Get()).StopTextAnimation(); }

}  // namespace LoomwingMods::UI::SavingScreen
