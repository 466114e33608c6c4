#pragma once
// The shared state behind a primary InterstitialAd or RewardedAd: where it is in its single
// use (loading, loaded, shown), and its events.
#include <atomic>

#include "platform/ads/IAdPresenter.h"
#include "platform/ads/detail/AdObjectCore.h"
#include "platform/ads/primary/Reward.h"

namespace Platform::Ads::Detail {

class FullScreenAdCore final : public AdObjectCore {
 public:
  enum class State { Empty, Loading, Loaded, Failed, Shown };

  FullScreenAdCore(std::string adUnitId, FullScreenKind kind) : AdObjectCore(std::move(adUnitId)), kind_(kind) {}

  FullScreenKind Kind() const { return kind_; }
  State CurrentState() const { return state_; }
  void SetState(State state) { state_ = state; }
  bool IsLoaded() const { return !IsDestroyed() && state_ == State::Loaded; }
  // Spends a loaded ad for its one show; otherwise leaves it and returns the state it was in.
  State TakeForShow();
  void OnLoadFailed() override { state_ = State::Failed; }

  SdkEvent<> loaded;
  SdkEvent<> closed;
  SdkEvent<Primary::AdError> failedToShow;
  SdkEvent<Primary::Reward> earnedReward;

 private:
  const FullScreenKind kind_;
  std::atomic<State> state_{State::Empty};
};

inline FullScreenAdCore::State FullScreenAdCore::TakeForShow() {
  State expected = State::Loaded;
  if (state_.compare_exchange_strong(expected, State::Shown)) return State::Loaded;
  return expected;
}

}  // namespace Platform::Ads::Detail
