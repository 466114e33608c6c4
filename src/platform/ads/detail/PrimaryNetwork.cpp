/*
 * Turns each initialize, load and show call into a plan made at the call, a scheduled job that
 * carries it out and an event posted to the SDK thread. Loads take a ticket first and share
 * BeginLoad, which records the request and settles the outcome; the job then drops the result if
 * the ticket is no longer current. Scripts, random draws, start-up state and the request list are
 * shared between calling threads under one mutex, while the list of banners on screen is touched
 * by jobs alone and needs none. Loads fail until initialization has finished.
 */
#include "platform/ads/detail/PrimaryNetwork.h"

#include <algorithm>

#include "platform/ads/detail/AdEngine.h"
#include "platform/ads/primary/NativeAd.h"
#include "platform/log/Log.h"

namespace Platform::Ads::Detail {
namespace {

using Primary::AdError;
using Primary::ErrorCode;

AdKind KindOf(const FullScreenAdCore& ad) {
  return ad.Kind() == FullScreenKind::Rewarded ? AdKind::Rewarded : AdKind::Interstitial;
}

}  // namespace

// The draws copy the network's behaviour here, so fill rates and load latencies stay as they were
// at construction, while start-up latency and reward timing are read from the engine's profile at
// each use.
PrimaryNetwork::PrimaryNetwork(AdEngine& engine) : engine_(engine), draws_(engine.Profile(), AdNetwork::Primary) {}

void PrimaryNetwork::Initialize(std::function<void(Primary::InitializationStatus)> onComplete) {
  std::lock_guard lock(mutex_);
  if (onComplete) initCallbacks_.push_back(std::move(onComplete));
  if (initState_ == InitState::Started) return;  // its completion runs every waiting callback
  double delay = 0.0;
  // Only the first call takes a script or the profile's latency. A call made once start-up is done
  // keeps the zero delay and schedules another finish, which runs just the callbacks added since.
  if (initState_ == InitState::NotStarted) {
    initState_ = InitState::Started;
    delay = initScripts_.Pop().value_or(engine_.Profile().primary.initLatencySeconds);
  }
  engine_.Schedule(delay, [this] { FinishInitialization(); });
}

bool PrimaryNetwork::IsInitialized() const {
  std::lock_guard lock(mutex_);
  return initState_ == InitState::Done;
}

void PrimaryNetwork::FinishInitialization() {
  std::vector<std::function<void(Primary::InitializationStatus)>> callbacks;
  {
    std::lock_guard lock(mutex_);
    initState_ = InitState::Done;
    // Swapping empties the member, so a callback runs once even when several finishes are queued,
    // and posting happens after the lock is released.
    callbacks.swap(initCallbacks_);
  }
  for (auto& callback : callbacks) {
    engine_.PostToSdkThread([callback] { callback(Primary::InitializationStatus{true, "simulated network ready"}); });
  }
}

std::optional<PrimaryNetwork::LoadPlan> PrimaryNetwork::BeginLoad(AdKind kind,
                                                                  const std::shared_ptr<AdObjectCore>& core,
                                                                  const Primary::AdRequest& request,
                                                                  std::uint64_t ticket) {
  std::optional<AdError> failure;
  LoadPlan plan;
  {
    std::lock_guard lock(mutex_);
    // Recorded before any check, so refused loads appear in Requests too.
    requests_.push_back(Primary::RequestRecord{kind, core->AdUnitId(), request});
    // The checks come before the script is popped: a load refused for missing initialization or an
    // empty unit id leaves the scripted plan for the next load of that kind. Likewise a scripted
    // load makes no random draw, so the profile's sequence does not move.
    if (initState_ != InitState::Done) {
      failure = AdError{ErrorCode::NotInitialized,
                        "MobileAds::Initialize has not completed; load ads once its callback has run"};
    } else if (core->AdUnitId().empty()) {
      failure = AdError{ErrorCode::InvalidRequest, "the ad unit id is empty"};
    } else if (auto scripted = loadScripts_[kind].Pop()) {
      plan = *scripted;
    } else {
      plan.outcome = draws_.DrawLoad(kind);
      plan.latencySeconds = draws_.Behaviour(kind).loadLatencySeconds;
    }
  }
  if (failure) {
    ReportLoadFailure(core, ticket, 0.0, *failure);
    return std::nullopt;
  }
  if (plan.outcome != Outcome::Fill) {
    ReportLoadFailure(core, ticket, plan.latencySeconds, FailureOf(plan, core->AdUnitId()));
    return std::nullopt;
  }
  return plan;
}

// Called for outcomes other than Fill; whatever is not NoFill is reported as an internal error.
Primary::LoadAdError PrimaryNetwork::FailureOf(const LoadPlan& plan, const std::string& adUnitId) {
  if (plan.outcome == Outcome::NoFill) return AdError{ErrorCode::NoFill, "no ad to show for unit " + adUnitId};
  return AdError{ErrorCode::InternalError, "the simulated network failed to load unit " + adUnitId};
}

void PrimaryNetwork::ReportLoadFailure(const std::shared_ptr<AdObjectCore>& core, std::uint64_t ticket,
                                       double delaySeconds, Primary::LoadAdError error) {
  engine_.Schedule(delaySeconds, [this, core, ticket, error] {
    // Tested when the job runs, not when it is scheduled, because the ad can be destroyed during
    // the delay. The state changes here, before the event is posted, so a handler already sees the
    // failed load.
    if (!core->IsCurrent(ticket)) return;
    core->OnLoadFailed();
    engine_.PostToSdkThread([core, error] { core->Deliver([&] { core->failedToLoad.Invoke(error); }); });
  });
}

void PrimaryNetwork::LoadBanner(const std::shared_ptr<BannerCore>& banner, const Primary::AdRequest& request) {
  std::uint64_t ticket = banner->BeginLoad();
  auto plan = BeginLoad(AdKind::Banner, banner, request, ticket);
  if (!plan) return;
  engine_.Schedule(plan->latencySeconds, [this, banner, ticket] {
    if (!banner->IsCurrent(ticket)) return;  // destroyed while loading: never appears
    PutOnScreen(banner);
    engine_.PostToSdkThread([banner] { banner->Deliver([&] { banner->loaded.Invoke(); }); });
  });
}

void PrimaryNetwork::PutOnScreen(const std::shared_ptr<BannerCore>& banner) {
  // Loading a banner again while it is displayed keeps its single entry; a second one would
  // survive RemoveBanner, which erases one, and keep the banner area up.
  if (std::find(onScreen_.begin(), onScreen_.end(), banner) != onScreen_.end()) return;
  onScreen_.push_back(banner);
  // The engine hears only of the first banner to appear and the last to go. With A and then B
  // loaded, A triggers ShowBanner and B does not; removing A changes nothing, and removing B hides
  // the area.
  if (onScreen_.size() == 1) engine_.ShowBanner(AdNetwork::Primary, banner->Size());
}

void PrimaryNetwork::RemoveBanner(const std::shared_ptr<BannerCore>& banner) {
  // Done in a job because the caller may be on another thread and the list belongs to the main
  // thread. A banner that never filled is not found, and nothing happens.
  engine_.Schedule(0.0, [this, banner] {
    auto found = std::find(onScreen_.begin(), onScreen_.end(), banner);
    if (found == onScreen_.end()) return;
    onScreen_.erase(found);
    if (onScreen_.empty()) engine_.HideBanner(AdNetwork::Primary);
  });
}

void PrimaryNetwork::CloseBanners() {
  engine_.Schedule(0.0, [this] {
    for (auto& banner : onScreen_) {
      // Each event holds its own pointer to the banner, so the SDK thread does not read the list.
      engine_.PostToSdkThread([banner] { banner->Deliver([&] { banner->closed.Invoke(); }); });
    }
  });
}

void PrimaryNetwork::LoadFullScreen(const std::shared_ptr<FullScreenAdCore>& ad, const Primary::AdRequest& request) {
  std::uint64_t ticket = ad->BeginLoad();
  // Set before BeginLoad, which may schedule a failure with no delay; set afterwards, it could
  // overwrite the state that the failure job leaves.
  ad->SetState(FullScreenAdCore::State::Loading);
  auto plan = BeginLoad(KindOf(*ad), ad, request, ticket);
  if (!plan) return;
  engine_.Schedule(plan->latencySeconds, [this, ad, ticket] {
    if (!ad->IsCurrent(ticket)) return;
    ad->SetState(FullScreenAdCore::State::Loaded);
    engine_.PostToSdkThread([ad] { ad->Deliver([&] { ad->loaded.Invoke(); }); });
  });
}

void PrimaryNetwork::ShowFullScreen(const std::shared_ptr<FullScreenAdCore>& ad) {
  if (ad->IsDestroyed()) {
    Log::Warning("Primary ad network: Show on a destroyed ad; ignored");
    return;
  }
  // Takes the state and claims the ad in one call, so the answer depends on what it was before
  // this show. Loaded goes on, Shown gives AdReused, and other states, such as Loading, give
  // AdNotReady. A refused show uses up no script and no draw.
  auto previous = ad->TakeForShow();
  if (previous != FullScreenAdCore::State::Loaded) {
    AdError error = previous == FullScreenAdCore::State::Shown
                        ? AdError{ErrorCode::AdReused, "this ad has already been shown; load a new one"}
                        : AdError{ErrorCode::AdNotReady, "the ad has not loaded"};
    engine_.Schedule(0.0, [this, ad, error] { ReportShowFailure(ad, error); });
    return;
  }
  ShowPlan plan;
  {
    std::lock_guard lock(mutex_);
    AdKind kind = KindOf(*ad);
    if (auto scripted = showScripts_[kind].Pop()) {
      plan = *scripted;
    } else {
      plan.outcome = draws_.DrawShowFails(kind) ? ShowOutcome::Fail : ShowOutcome::Present;
    }
  }
  // The plan is already fixed here, so scripts go to shows in the order of the calls, whatever
  // happens before the job runs.
  engine_.Schedule(0.0, [this, ad, plan] { Present(ad, plan); });
}

void PrimaryNetwork::Present(const std::shared_ptr<FullScreenAdCore>& ad, const ShowPlan& plan) {
  // Destroyed between the call and this job: the show ends with no event.
  if (ad->IsDestroyed()) return;
  if (plan.outcome == ShowOutcome::Fail) {
    return ReportShowFailure(ad, AdError{ErrorCode::InternalError, "the test ad could not be shown"});
  }
  // A scripted timing wins over the profile's. It is worked out for interstitials as well but has
  // no effect there, since they earn no reward.
  RewardTiming timing = plan.rewardTiming.value_or(engine_.Profile().primary.rewarded.rewardTiming);
  bool rewarded = ad->Kind() == FullScreenKind::Rewarded;
  double countdown = rewarded ? engine_.Profile().rewardedCountdownSeconds : 0.0;
  std::string label = std::string("Primary network ") + std::string(ToString(ad->Kind())) + " - " + ad->AdUnitId();
  bool shown = engine_.PresentFullScreen(ad->Kind(), label, countdown,
                                         [this, ad, timing](FullScreenEnd end) { FinishShow(ad, timing, end); });
  // The cover is tested only now, so an ad accepted by ShowFullScreen can still fail because
  // another one came up first.
  if (!shown) ReportShowFailure(ad, AdError{ErrorCode::AdAlreadyShowing, "another full-screen ad covers the app"});
}

void PrimaryNetwork::FinishShow(const std::shared_ptr<FullScreenAdCore>& ad, RewardTiming timing, FullScreenEnd end) {
  bool earned = ad->Kind() == FullScreenKind::Rewarded && end.watchedToEnd;
  // One event delivers both reports, so no other event comes between them. A rewarded ad watched
  // to the end with BeforeClose gives earnedReward, then closed; with AfterClose the reverse; one
  // left early gives closed alone.
  engine_.PostToSdkThread([ad, earned, timing] {
    auto reward = [&] { ad->Deliver([&] { ad->earnedReward.Invoke(kReward); }); };
    if (earned && timing == RewardTiming::BeforeClose) reward();
    ad->Deliver([&] { ad->closed.Invoke(); });
    if (earned && timing == RewardTiming::AfterClose) reward();
  });
}

void PrimaryNetwork::ReportShowFailure(const std::shared_ptr<FullScreenAdCore>& ad, Primary::AdError error) {
  engine_.PostToSdkThread([ad, error] { ad->Deliver([&] { ad->failedToShow.Invoke(error); }); });
}

void PrimaryNetwork::LoadNative(const std::shared_ptr<AdLoaderCore>& loader, const Primary::AdRequest& request) {
  std::uint64_t ticket = loader->BeginLoad();
  // This path does not reach BeginLoad, so it records the request itself to keep Requests
  // complete.
  if (!loader->ForNativeAds()) {
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(Primary::RequestRecord{AdKind::Native, loader->AdUnitId(), request});
    }
    return ReportLoadFailure(loader, ticket, 0.0,
                             AdError{ErrorCode::InvalidRequest, "the loader was built for no ad format"});
  }
  auto plan = BeginLoad(AdKind::Native, loader, request, ticket);
  if (!plan) return;
  Primary::NativeAdContent content;
  if (plan->nativeContent) {
    content = *plan->nativeContent;
  } else {
    std::lock_guard lock(mutex_);
    // Content is numbered at the call, the first unscripted one being 1. A load dropped later
    // still uses up its number.
    content = Primary::NativeAdContent::TestAd(++nativeAdsMade_);
  }
  engine_.Schedule(plan->latencySeconds, [this, loader, ticket, content] {
    if (!loader->IsCurrent(ticket)) return;
    // Made only once the ticket has passed, and shared with the event, which keeps it alive until
    // the handlers have run.
    auto ad = std::make_shared<Primary::NativeAd>(content);
    engine_.PostToSdkThread([loader, ad] { loader->Deliver([&] { loader->nativeAdLoaded.Invoke(ad); }); });
  });
}

void PrimaryNetwork::ScriptInitialization(double latencySeconds) {
  std::lock_guard lock(mutex_);
  initScripts_.Push(latencySeconds);
}

// Queues `count` copies of the plan, used up one per load of that kind; zero or less queues
// nothing.
void PrimaryNetwork::ScriptLoad(AdKind kind, const LoadPlan& plan, int count) {
  std::lock_guard lock(mutex_);
  loadScripts_[kind].Push(plan, count);
}

void PrimaryNetwork::ScriptShow(AdKind kind, const ShowPlan& plan, int count) {
  std::lock_guard lock(mutex_);
  showScripts_[kind].Push(plan, count);
}

// Later calls fall back to the profile. Jobs already scheduled carry their own plan and are not
// affected.
void PrimaryNetwork::ClearScripts() {
  std::lock_guard lock(mutex_);
  initScripts_.Clear();
  loadScripts_.clear();
  showScripts_.clear();
}

std::vector<Primary::RequestRecord> PrimaryNetwork::Requests() const {
  // The copy is made under the lock, so the caller's list does not change as further loads arrive.
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace Platform::Ads::Detail
