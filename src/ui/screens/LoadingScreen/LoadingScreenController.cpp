#include "ui/screens/LoadingScreen/LoadingScreenController.h"

#include <cmath>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "ui/framework/ServiceAccess.h"
#include "ui/framework/WidgetListeners.h"
#include "ui/screens/ScreenViewCheck.h"

namespace LoomwingMods::UI::LoadingScreen {
namespace {

void SetActive(Platform::Component* widget, bool active) {
  if (widget) widget->Object().SetActive(active);
}

// The nearest whole percent, halves to even, as the bar's label shows it.
std::string PercentText(float progress) {
  return std::to_string(static_cast<long long>(std::nearbyint(progress * 100.0f))) + "%";
}

}  // namespace

void LoadingScreenController::OnCreate() {
  BaseScreenController::OnCreate();
  currentView = ReportWrongView(ViewAs<LoadingScreenView>(), *this);
}

void LoadingScreenController::OnStart() {
  BaseScreenController::OnStart();
  if (currentView) Loading();
}

void LoadingScreenController::SubscribeListeners() {
  if (!currentView) return;
  startButtonListener = OnClickOf(currentView->StartButton(), [this] { OnStartButtonClick(); });
}

void LoadingScreenController::UnSubscribeListeners() { startButtonListener.Reset(); }

void LoadingScreenController::Loading() {
  if (!currentView) return;
  SetActive(currentView->LoadingText(), true);
  SetActive(currentView->StartButton(), false);
  auto& ads = Need(adsManager);
  if (ads.NeedShowConsentPage()) {
    Platform::Ref<LoadingScreenController> self(this);
    Need(windowsManager).ShowConsentPage([self] {
      if (self) self->StartLoading();
    });
  } else {
    StartLoading();
  }
}

void LoadingScreenController::StartLoading() {
  if (!currentView) return;
  auto& ads = Need(adsManager);
  targetTime = ads.PopupDelay() + ads.PopupDelay();
  timerStarted = true;
  timerTask = StartTask(TimerTask());
  Platform::Ref<LoadingScreenController> self(this);
  ads.LoadAdmobInterstitial(false, [self] {
    if (self) self->OnLoadingCompleted();
  });
}

void LoadingScreenController::OnStartButtonClick() {
  Need(soundsManager).PlayClick();
  Object().SetActive(false);
  Need(adsManager).ShowBanner();
  Need(windowsManager).ShowStartMenu();
}

// One step per frame; the first step runs as the task is started.
Platform::FrameTask LoadingScreenController::TimerTask() {
  auto* marker = currentView->LoomwingImage();
  const float markerStart = marker ? marker->LocalPosition().y : 0.0f;
  const float markerDistance = currentView->LoomwingEndPos() - markerStart;
  while (currentTime < targetTime) {
    currentTime += GetScene().DeltaTime();
    ShowProgress(currentTime / targetTime, markerStart, markerDistance);
    co_await Platform::NextFrame{};
  }
  ShowReady();
}

void LoadingScreenController::ShowProgress(float progress, float markerStart, float markerDistance) {
  if (auto* fill = currentView->ProgressFill()) fill->SetFillAmount(progress);
  if (auto* text = currentView->LoadingText()) text->SetText(PercentText(progress));
  SetMarkerY(markerStart + progress * markerDistance);
}

// The ads manager has its first interstitial ready (or gave up waiting) before the bar is
// full: jump to the end.
void LoadingScreenController::OnLoadingCompleted() {
  if (!timerStarted) return;
  timerTask.Stop();
  ShowReady();
}

void LoadingScreenController::ShowReady() {
  SetActive(currentView->LoadingText(), false);
  if (auto* fill = currentView->ProgressFill()) fill->SetFillAmount(1.0f);
  SetMarkerY(currentView->LoomwingEndPos());
  SetActive(currentView->StartButton(), true);
  // Nothing is being got ready any more.
  if (auto* hint = currentView->HintText()) {
    hint->phraseName = currentView->readyHintPhrase;
    hint->Refresh();
  }
}

void LoadingScreenController::SetMarkerY(float y) {
  auto* marker = currentView->LoomwingImage();
  if (!marker) return;
  auto position = marker->LocalPosition();
  position.y = y;
  marker->SetLocalPosition(position);
}

}  // namespace LoomwingMods::UI::LoadingScreen
