/*
 * Holds what is on show as plain data: one full-screen slot with its close callback, and a banner
 * size per network. Nothing ticks here: each query works the countdown out afresh from the time
 * passed in. Closing empties the slot first and runs the callback last.
 */
#include "platform/ads/AdPresentationState.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Check.h"
#include "platform/scene/MainThread.h"

namespace Platform::Ads {

void AdPresentationState::BeginFullScreen(FullScreenKind kind, std::string label, double countdownSeconds,
                                          IAdPresenter::ClosedCallback onClosed, double now) {
  MainThread::Check("AdPresentationState::BeginFullScreen");
  LW_CHECK(!fullScreen_, "a full-screen ad was presented while another one still shows");
  // A negative countdown counts as 0, so such an ad can be closed at once.
  fullScreen_ = FullScreen{kind, std::move(label), now, std::max(0.0, countdownSeconds)};
  onClosed_ = std::move(onClosed);
  ++shownCount_;
}

double AdPresentationState::CountdownRemaining(double now) const {
  // Below a microsecond is over: frame times summed up carry rounding.
  constexpr double kSlack = 1e-6;
  if (!fullScreen_) return 0.0;
  // Shown at 10.0 with 5 seconds to run, this gives 3.0 at 12.0 and, through the slack, 0.0 at
  // 14.9999999.
  double remaining = fullScreen_->shownAt + fullScreen_->countdownSeconds - now;
  return remaining < kSlack ? 0.0 : remaining;
}

bool AdPresentationState::CanClose(double now) const { return fullScreen_ && CountdownRemaining(now) <= 0.0; }

bool AdPresentationState::CloseFullScreen(double now) {
  MainThread::Check("AdPresentationState::CloseFullScreen");
  if (!fullScreen_) return false;
  // Worked out before the reset, since an empty slot has 0 seconds left and every ad would then
  // count as watched to the end.
  FullScreenEnd end{CountdownRemaining(now) <= 0.0};
  fullScreen_.reset();
  // Taken out first: the callback may lead to the next full-screen ad.
  auto onClosed = std::exchange(onClosed_, nullptr);
  if (onClosed) onClosed(end);
  return true;
}

std::optional<AdSize> AdPresentationState::Banner(AdNetwork network) const {
  auto found = banners_.find(network);
  if (found == banners_.end()) return std::nullopt;
  return found->second;
}

}  // namespace Platform::Ads
