#pragma once
// What the ad overlay shows now, kept by a presenter and drawn from: the full-screen test ad,
// if any, with its countdown, and each network's banner strip. Time is the scene's clock.
// Main thread only.
#include <map>
#include <optional>
#include <string>

#include "platform/ads/IAdPresenter.h"

namespace Platform::Ads {

class AdPresentationState {
 public:
  struct FullScreen {
    FullScreenKind kind = FullScreenKind::Interstitial;
    std::string label;
    double shownAt = 0.0;
    double countdownSeconds = 0.0;
  };

  void BeginFullScreen(FullScreenKind kind, std::string label, double countdownSeconds,
                       IAdPresenter::ClosedCallback onClosed, double now);
  bool IsFullScreenShowing() const { return fullScreen_.has_value(); }
  const std::optional<FullScreen>& CurrentFullScreen() const { return fullScreen_; }
  // Seconds left before the user may close the ad (0 when none shows or it has run out).
  double CountdownRemaining(double now) const;
  // Whether the user may close the full-screen ad now: one shows and its countdown is over.
  bool CanClose(double now) const;
  // Ends the full-screen ad, early if its countdown has not run out, and reports how it ended.
  // False when none shows.
  bool CloseFullScreen(double now);
  int FullScreenShownCount() const { return shownCount_; }

  void ShowBanner(AdNetwork network, AdSize size) { banners_[network] = size; }
  void HideBanner(AdNetwork network) { banners_.erase(network); }
  bool IsBannerShowing(AdNetwork network) const { return banners_.count(network) > 0; }
  std::optional<AdSize> Banner(AdNetwork network) const;
  bool IsAnyBannerShowing() const { return !banners_.empty(); }

  // The words every test ad carries, so nobody takes it for a real one.
  static constexpr const char* kTestAdLabel = "Test ad";

 private:
  std::optional<FullScreen> fullScreen_;
  IAdPresenter::ClosedCallback onClosed_;
  std::map<AdNetwork, AdSize> banners_;
  int shownCount_ = 0;
};

}  // namespace Platform::Ads
