#include "ui/screens/InstallScreen/InstallScreenBaseController.h"

#include "core/DoWithDelayUtil.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Ref.h"
#include "services/ReviewRequester.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::InstallScreen {

void InstallScreenBaseController::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ReportWrongView(ViewAs<InstallScreenViewBase>(), *this);
}

void InstallScreenBaseController::SubscribeListeners() {
  if (!currentView) return;
  if (auto* rateUs = currentView->RateUsButton()) {
    rateUsListener = rateUs->OnClick().AddListener([this] { OnRateUsButtonClick(); });
  }
  if (auto* back = currentView->BackButton()) backListener = back->OnClick().AddListener([this] { OnBackButtonClick(); });
}

void InstallScreenBaseController::UnSubscribeListeners() {
  if (!currentView) return;
  if (auto* rateUs = currentView->RateUsButton()) rateUs->OnClick().RemoveListener(rateUsListener);
  if (auto* back = currentView->BackButton()) back->OnClick().RemoveListener(backListener);
}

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
