#pragma once
// The first screen: asks for ad consent on the first run, then fills the progress bar for
// twice the ads manager's popup delay, or less when the first interstitial is ready sooner,
// and finally offers the start button that leads to the main menu.
#include "platform/scene/Subscription.h"
#include "platform/scene/FrameTask.h"
#include "ui/framework/BaseScreenController.h"
#include "ui/screens/LoadingScreen/LoadingScreenView.h"

namespace LoomwingMods::UI::LoadingScreen {

class LoadingScreenController : public BaseScreenController {
 public:
  void Loading();
  void StartLoading();
  void OnStartButtonClick();

  float CurrentTime() const { return currentTime; }
  float TargetTime() const { return targetTime; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void SubscribeListeners() override;
  void UnSubscribeListeners() override;

 private:
  Platform::FrameTask TimerTask();
  void OnLoadingCompleted();
  void ShowProgress(float progress, float markerStart, float markerDistance);
  void ShowReady();
  void SetMarkerY(float y);

  LoadingScreenView* currentView = nullptr;
  float currentTime = 0.0f;
  float targetTime = 0.0f;
  Platform::TaskHandle timerTask;
  bool timerStarted = false;
  Platform::Subscription startButtonListener;
};

}  // namespace LoomwingMods::UI::LoadingScreen
