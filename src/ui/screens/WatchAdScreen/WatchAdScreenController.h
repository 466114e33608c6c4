#pragma once
// The watch-ad popup: offers a rewarded video before the install screen. Yes and a failed or
// missing ad lead to the same next step, the callback given to Show; no just closes.
#include "core/interfaces/Action.h"
#include "platform/scene/SubscriptionList.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/WatchAdScreen/WatchAdScreenView.h"

namespace LoomwingMods::UI::WatchAdScreen {

class WatchAdScreenController : public BaseScreenController {
 public:
  static constexpr const char* kShowLog = "WAP: ->> SHOW";

  // Keeps the add-on id and what to run after the ad, and shows the popup at once.
  void Show(int modId, Action callback);
  void Hide();
  void OnYesButtonClick();
  void OnNoButtonClick();

  int ModId() const { return modId; }

 protected:
  void OnCreate() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  void ShowRewardedAdsCallback();

  WatchAdScreenView* currentView = nullptr;
  Action shownCallback;
  int modId = 0;
  Platform::SubscriptionList listeners;
};

}  // namespace LoomwingMods::UI::WatchAdScreen
