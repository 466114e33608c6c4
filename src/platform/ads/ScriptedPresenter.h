#pragma once
// A presenter for tests: it stands in for the user and closes each full-screen test ad by a
// rule in virtual time, or when the test says so. It draws nothing; its state tells what a
// window would show. Runs as an input stage of the scene, where a real tap would arrive.
// Main thread only; it must go before its scene does.
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdPresentationState.h"
#include "platform/ads/IAdPresenter.h"
#include "platform/scene/FrameStage.h"
#include "platform/ui/Input.h"

namespace Platform {
class Scene;
}

namespace Platform::Ads {

class ScriptedPresenter final : public IAdPresenter, private IFrameStage, private UI::IBackKeyTaker {
 public:
  static constexpr double kDefaultExtraSeconds = 0.5;

  struct Shown {
    FullScreenKind kind;
    std::string label;
    double countdownSeconds;
    double shownAt;
  };

  explicit ScriptedPresenter(Scene& scene);
  ~ScriptedPresenter() override;
  ScriptedPresenter(const ScriptedPresenter&) = delete;
  ScriptedPresenter& operator=(const ScriptedPresenter&) = delete;

  // Closing rules; the last one set applies from then on. The default closes each ad
  // `extraSeconds` after its countdown has run out (after it appeared, for an interstitial).
  void CloseWhenAllowed(double extraSeconds = kDefaultExtraSeconds);
  // Closes each ad `seconds` after it appeared, even before its countdown has run out (an
  // early close: a rewarded ad is then not watched to the end).
  void CloseAfter(double seconds);
  // Leaves each ad up until CloseNow.
  void KeepOpen();
  // Closes the full-screen ad now, early if its countdown has not run out; false when none shows.
  bool CloseNow();

  const AdPresentationState& State() const { return state_; }
  bool IsFullScreenShowing() const { return state_.IsFullScreenShowing(); }
  double CountdownRemaining() const;
  const std::vector<Shown>& FullScreenHistory() const { return history_; }

  void PresentFullScreen(FullScreenKind kind, const std::string& label, double rewardedCountdownSeconds,
                         ClosedCallback onClosed) override;
  void ShowBanner(AdNetwork network, AdSize size) override;
  void HideBanner(AdNetwork network) override;

 private:
  enum class Rule { WhenAllowed, After, KeepOpen };

  // While a full-screen ad is up the back key is the ad's: it closes the ad once allowed,
  // as a user's back press would.
  bool TakeBackKey() override;
  void RunStage(Scene& scene) override;
  std::optional<double> NextWakeTime(double now) const override;
  std::optional<double> CloseTime() const;

  Scene& scene_;
  AdPresentationState state_;
  std::vector<Shown> history_;
  Rule rule_ = Rule::WhenAllowed;
  double ruleSeconds_ = kDefaultExtraSeconds;
};

}  // namespace Platform::Ads
