#pragma once
// Shows the simulated networks' test ads over the app: a full-screen interstitial or rewarded
// ad, and each network's banner strip at the bottom. The SDK simulators ask; a presenter draws
// (in the window) or stands in for the user (in tests). Every call comes on the main thread.
#include <functional>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdSize.h"

namespace Platform::Ads {

enum class FullScreenKind { Interstitial, Rewarded };

// How a full-screen ad ended: watched to the end when it was closed after its countdown ran
// out (an ad without a countdown always is).
struct FullScreenEnd {
  bool watchedToEnd = true;
};

class IAdPresenter {
 public:
  using ClosedCallback = std::function<void(FullScreenEnd)>;

  virtual ~IAdPresenter() = default;

  // Covers the app with a full-screen test ad until the user closes it, then calls `onClosed`
  // once, on the main thread. A rewarded ad counts `rewardedCountdownSeconds` down before the
  // user may close it (0 for interstitials). The simulators never present two at once.
  virtual void PresentFullScreen(FullScreenKind kind, const std::string& label, double rewardedCountdownSeconds,
                                 ClosedCallback onClosed) = 0;
  virtual void ShowBanner(AdNetwork network, AdSize size) = 0;
  virtual void HideBanner(AdNetwork network) = 0;
};

inline std::string_view ToString(FullScreenKind kind) {
  return kind == FullScreenKind::Interstitial ? "interstitial" : "rewarded";
}

}  // namespace Platform::Ads
