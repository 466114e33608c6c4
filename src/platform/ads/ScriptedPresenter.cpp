/*
 * Keeps one presentation state and closes its full-screen ad without a user. Presenting an ad
 * starts it in the state and appends it to the history; the input stage then compares scene time
 * with a close time worked out afresh from the current rule, so a rule changed while an ad is up
 * applies to that ad too. The stage reports the same close time as its next wake time.
 */
#include "platform/ads/ScriptedPresenter.h"

#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"

namespace Platform::Ads {

ScriptedPresenter::ScriptedPresenter(Scene& scene) : scene_(scene) {
  MainThread::Check("ScriptedPresenter");
  scene_.AddStage(FramePhase::Input, *this);
  UI::Input::Of(scene_).AddBackKeyTaker(*this);
}

ScriptedPresenter::~ScriptedPresenter() {
  // The lookup can come back null, so the taker is removed only while the scene still has an input
  // service.
  if (auto* input = scene_.FindService<UI::Input>()) input->RemoveBackKeyTaker(*this);
  scene_.RemoveStage(*this);
}

bool ScriptedPresenter::TakeBackKey() {
  if (!state_.IsFullScreenShowing()) return false;
  if (state_.CanClose(scene_.Time())) state_.CloseFullScreen(scene_.Time());
  // The key counts as taken even when the ad may not close yet.
  return true;
}

void ScriptedPresenter::CloseWhenAllowed(double extraSeconds) {
  rule_ = Rule::WhenAllowed;
  ruleSeconds_ = extraSeconds;
}

void ScriptedPresenter::CloseAfter(double seconds) {
  rule_ = Rule::After;
  ruleSeconds_ = seconds;
}

void ScriptedPresenter::KeepOpen() { rule_ = Rule::KeepOpen; }

bool ScriptedPresenter::CloseNow() { return state_.CloseFullScreen(scene_.Time()); }

double ScriptedPresenter::CountdownRemaining() const { return state_.CountdownRemaining(scene_.Time()); }

void ScriptedPresenter::PresentFullScreen(FullScreenKind kind, const std::string& label,
                                          double rewardedCountdownSeconds, ClosedCallback onClosed) {
  state_.BeginFullScreen(kind, label, rewardedCountdownSeconds, std::move(onClosed), scene_.Time());
  history_.push_back(Shown{kind, label, rewardedCountdownSeconds, scene_.Time()});
}

void ScriptedPresenter::ShowBanner(AdNetwork network, AdSize size) {
  MainThread::Check("ScriptedPresenter::ShowBanner");
  state_.ShowBanner(network, size);
}

void ScriptedPresenter::HideBanner(AdNetwork network) {
  MainThread::Check("ScriptedPresenter::HideBanner");
  state_.HideBanner(network);
}

void ScriptedPresenter::RunStage(Scene& scene) {
  auto closeAt = CloseTime();
  if (closeAt && scene.Time() >= *closeAt) state_.CloseFullScreen(scene.Time());
}

std::optional<double> ScriptedPresenter::NextWakeTime(double now) const {
  (void)now;
  return CloseTime();
}

std::optional<double> ScriptedPresenter::CloseTime() const {
  const auto& shown = state_.CurrentFullScreen();
  if (!shown) return std::nullopt;
  switch (rule_) {
    case Rule::WhenAllowed:
      // An ad shown at 10 s with a 5 s countdown and 0.5 s extra closes in the first input stage
      // at or after 15.5 s.
      return shown->shownAt + shown->countdownSeconds + ruleSeconds_;
    case Rule::After:
      // The countdown plays no part here: shown at 10 s with a rule of 2 s, the ad is due to close
      // at 12 s.
      return shown->shownAt + ruleSeconds_;
    case Rule::KeepOpen:
      break;
  }
  return std::nullopt;
}

}  // namespace Platform::Ads
