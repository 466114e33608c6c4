#include "ui/screens/WatchAdScreen/WatchAdScreenController.h"

#include "platform/log/Log.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Ref.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::WatchAdScreen {

void WatchAdScreenController::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ReportWrongView(ViewAs<WatchAdScreenView>(), *this);
}

void WatchAdScreenController::SubscribeListeners() {
  if (!currentView) return;
  listeners.Add(OnClickOf(currentView->YesButton(), [this] { OnYesButtonClick(); }));
  listeners.Add(OnClickOf(currentView->NoButton(), [this] { OnNoButtonClick(); }));
}

void WatchAdScreenController::UnSubscribeListeners() { listeners.Reset(); }

void WatchAdScreenController::Show(int id, Action callback) {
  Platform::Log::Info(kShowLog);
  modId = id;
  shownCallback = std::move(callback);
  ShowScreenDirectly();
}

void WatchAdScreenController::Hide() { Need(windowsManager).HideWatchAdPopup(); }

void WatchAdScreenController::OnNoButtonClick() {
  Need(soundsManager).PlayClick();
  Hide();
}

void WatchAdScreenController::OnYesButtonClick() {
  OnNoButtonClick();
  // Looked up now rather than at start, so the ads manager registered at this moment serves.
  auto& ads = Need(ResolveService<Locator::Interfaces::IAdsManager>());
  Platform::Ref<WatchAdScreenController> self(this);
  auto callback = [self] {
    if (auto* popup = self.Get()) popup->ShowRewardedAdsCallback();
  };
  ads.ShowRewardedAdsCombined(callback, callback);
}

void WatchAdScreenController::ShowRewardedAdsCallback() {
  // The primary network reports rewarded-ad events on its SDK thread, and the callback
  // changes screens, so it must run on the main thread: hand it over when it is not there.
  if (!Platform::MainThread::IsCurrent()) {
    Platform::Ref<WatchAdScreenController> self(this);
    Platform::MainThreadDispatcher::Post([self] {
      if (auto* popup = self.Get()) popup->ShowRewardedAdsCallback();
    });
    return;
  }
  Invoke(shownCallback);
}

}  // namespace LoomwingMods::UI::WatchAdScreen
