#include "ui/screens/InstallScreen/InstallScreenBaseController.h"

#include "core/DoWithDelayUtil.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Ref.h"
#include "services/ReviewRequester.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::InstallScreen {

void InstallScreenBaseController::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ReportWrongView(ViewAs<InstallScreenViewBase>(), *this);
}

void InstallScreenBaseController::SubscribeListeners() {
  if (!currentView) return;
  baseListeners.Add(OnClickOf(currentView->RateUsButton(), [this] { OnRateUsButtonClick(); }));
  baseListeners.Add(OnClickOf(currentView->BackButton(), [this] { OnBackButtonClick(); }));
}

void InstallScreenBaseController::UnSubscribeListeners() { baseListeners.Reset(); }

void InstallScreenBaseController::OnRateUsButtonClick() {
  Need(soundsManager).PlayClick();
  Core::Reviewer::ReviewRequester::RequestReview();
}

void InstallScreenBaseController::OnBackButtonClick() {
  Need(soundsManager).PlayClick();
  Platform::Ref<InstallScreenBaseController> self(this);
  Need(adsManager).ShowAdmobInterstitial([self] {
    // Never inside the ads manager's call: the wait starts on a coming frame.
    Platform::MainThreadDispatcher::Post([self] {
      DoWithDelayUtil::DoWithDelay(kBackDelay, [self] {
        if (self) self->GoBack();
      });
    });
  });
}

}  // namespace LoomwingMods::UI::InstallScreen
