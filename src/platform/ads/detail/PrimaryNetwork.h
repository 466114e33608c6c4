#pragma once
// The simulated primary network behind MobileAds, BannerView, InterstitialAd, RewardedAd and
// AdLoader: its start-up, and each load and show from call to event. Calls come from any
// thread; the outcome of each is decided at the call (test script first, then the profile),
// carried out by a job on the main thread when it is due, and reported as an event on the SDK
// thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/ads/AdKind.h"
#include "platform/ads/IAdPresenter.h"
#include "platform/ads/Outcome.h"
#include "platform/ads/RewardTiming.h"
#include "platform/ads/detail/AdLoaderCore.h"
#include "platform/ads/detail/BannerCore.h"
#include "platform/ads/detail/FullScreenAdCore.h"
#include "platform/ads/detail/ProfileDraws.h"
#include "platform/ads/detail/ScriptQueue.h"
#include "platform/ads/primary/AdRequest.h"
#include "platform/ads/primary/InitializationStatus.h"
#include "platform/ads/primary/NativeAdContent.h"
#include "platform/ads/primary/RequestRecord.h"

namespace Platform::Ads::Detail {

class AdEngine;

class PrimaryNetwork {
 public:
  struct LoadPlan {
    Outcome outcome = Outcome::Fill;
    double latencySeconds = 0.0;
    std::optional<Primary::NativeAdContent> nativeContent;
  };
  struct ShowPlan {
    ShowOutcome outcome = ShowOutcome::Present;
    std::optional<RewardTiming> rewardTiming;
  };

  static inline const Primary::Reward kReward{"coins", 10.0};

  explicit PrimaryNetwork(AdEngine& engine);

  void Initialize(std::function<void(Primary::InitializationStatus)> onComplete);
  bool IsInitialized() const;
  void LoadBanner(const std::shared_ptr<BannerCore>& banner, const Primary::AdRequest& request);
  // After the banner has been marked destroyed: takes it off the screen at the next step.
  void RemoveBanner(const std::shared_ptr<BannerCore>& banner);
  void LoadFullScreen(const std::shared_ptr<FullScreenAdCore>& ad, const Primary::AdRequest& request);
  void ShowFullScreen(const std::shared_ptr<FullScreenAdCore>& ad);
  void LoadNative(const std::shared_ptr<AdLoaderCore>& loader, const Primary::AdRequest& request);

  void ScriptInitialization(double latencySeconds);
  void ScriptLoad(AdKind kind, const LoadPlan& plan, int count);
  void ScriptShow(AdKind kind, const ShowPlan& plan, int count);
  void ClearScripts();
  // Every banner on screen reports closed, as after the user came back from its page.
  void CloseBanners();
  std::vector<Primary::RequestRecord> Requests() const;

 private:
  enum class InitState { NotStarted, Started, Done };

  // Records the request and decides the load; none when it fails at once (reported already).
  std::optional<LoadPlan> BeginLoad(AdKind kind, const std::shared_ptr<AdObjectCore>& core,
                                    const Primary::AdRequest& request, std::uint64_t ticket);
  void ReportLoadFailure(const std::shared_ptr<AdObjectCore>& core, std::uint64_t ticket, double delaySeconds,
                         Primary::LoadAdError error);
  static Primary::LoadAdError FailureOf(const LoadPlan& plan, const std::string& adUnitId);
  void FinishInitialization();
  void PutOnScreen(const std::shared_ptr<BannerCore>& banner);
  void Present(const std::shared_ptr<FullScreenAdCore>& ad, const ShowPlan& plan);
  void FinishShow(const std::shared_ptr<FullScreenAdCore>& ad, RewardTiming timing, FullScreenEnd end);
  void ReportShowFailure(const std::shared_ptr<FullScreenAdCore>& ad, Primary::AdError error);

  AdEngine& engine_;
  mutable std::mutex mutex_;
  InitState initState_ = InitState::NotStarted;
  std::vector<std::function<void(Primary::InitializationStatus)>> initCallbacks_;
  ScriptQueue<double> initScripts_;
  ProfileDraws draws_;
  std::map<AdKind, ScriptQueue<LoadPlan>> loadScripts_;
  std::map<AdKind, ScriptQueue<ShowPlan>> showScripts_;
  std::vector<Primary::RequestRecord> requests_;
  int nativeAdsMade_ = 0;
  // Main thread (jobs) only.
  std::vector<std::shared_ptr<BannerCore>> onScreen_;
};

}  // namespace Platform::Ads::Detail
