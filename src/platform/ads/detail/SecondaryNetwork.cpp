/*
 * Simulates the second network, whose calls are checked at once, then finished by a scheduled job
 * and answered through the main thread's dispatcher. Placements go through loading, loaded and
 * back to not loaded once shown, and their kind comes from their name. Full-screen ads follow
 * Load, FinishLoad, Show and Present, while the single banner has its own loaded, showing and
 * ticket state. Nothing here takes a lock, so calls belong on the main thread, where the jobs run
 * too. Initialization must have completed before loads or shows are accepted.
 */
#include "platform/ads/detail/SecondaryNetwork.h"

#include <algorithm>
#include <cctype>

#include "platform/ads/detail/AdEngine.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace Platform::Ads::Detail {
namespace {

using Secondary::LoadError;
using Secondary::ShowError;

// Every answer of this network reaches the app on a coming frame of the main thread.
template <class Listener, class Call>
void Answer(Listener* listener, Call call) {
  // A null listener means the caller wants no answer. Otherwise only the pointer is kept, so the
  // listener must stay alive until the posted call has run.
  if (!listener) return;
  MainThreadDispatcher::Post([listener, call] { call(*listener); });
}

void AnswerCallback(const std::function<void()>& callback) {
  if (callback) MainThreadDispatcher::Post(callback);
}

}  // namespace

SecondaryNetwork::SecondaryNetwork(AdEngine& engine)
    : engine_(engine), draws_(engine.Profile(), AdNetwork::Secondary) {}

// Matches ignoring case, and "rewarded" is tested first: "Rewarded_Banner" is Rewarded,
// "Main_Banner" is Banner, and a name with neither word, such as "level_end", is Interstitial.
AdKind SecondaryNetwork::KindOfPlacement(const std::string& placementId) {
  std::string lower(placementId);
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.find("rewarded") != std::string::npos) return AdKind::Rewarded;
  if (lower.find("banner") != std::string::npos) return AdKind::Banner;
  return AdKind::Interstitial;
}

void SecondaryNetwork::Initialize(const std::string& gameId, bool testMode,
                                  Secondary::IInitializationListener* listener) {
  if (initStarted_) {
    Log::Warning("Secondary ad network: Advertisement::Initialize called again; ignored");
    return;
  }
  // Set before the outcome is known and left set when the start fails, so a later call is ignored
  // in that case as well.
  initStarted_ = true;
  start_ = Start{gameId, testMode};
  const auto& behaviour = engine_.Profile().secondary;
  InitPlan plan = initScripts_.Pop().value_or(InitPlan{behaviour.initSucceeds, behaviour.initLatencySeconds});
  engine_.Schedule(plan.latencySeconds, [this, plan, gameId, listener] {
    using Secondary::InitializationError;
    // Tested in the job, so an empty game id is reported after the planned latency and still uses
    // up a scripted plan. It also wins over a plan that would have succeeded.
    if (gameId.empty()) {
      return Answer(listener, [](auto& l) {
        l.OnInitializationFailed(InitializationError::InvalidArgument, "the game id is empty");
      });
    }
    if (!plan.succeeds) {
      return Answer(listener, [](auto& l) {
        l.OnInitializationFailed(InitializationError::InternalError, "the simulated network failed to start");
      });
    }
    // Set before the answer is posted, so a load made inside OnInitializationComplete is accepted.
    initialized_ = true;
    Answer(listener, [](auto& l) { l.OnInitializationComplete(); });
  });
}

// Scripts belong to a kind, not a placement: the next load of any interstitial placement takes the
// next interstitial script. The random draw is made only when none is left.
SecondaryNetwork::LoadPlan SecondaryNetwork::PlanLoad(AdKind kind) {
  if (auto scripted = loadScripts_[kind].Pop()) return *scripted;
  LoadPlan plan;
  plan.outcome = draws_.DrawLoad(kind);
  plan.latencySeconds = draws_.Behaviour(kind).loadLatencySeconds;
  return plan;
}

void SecondaryNetwork::Load(const std::string& placementId, Secondary::ILoadListener* listener) {
  // Recorded before the checks, so refused loads are listed too. The plan is made after them, so a
  // refused load uses up no script.
  loadRequests_.push_back(placementId);
  auto fail = [&](LoadError error, std::string message) {
    // The answer runs on a later frame, when this call's arguments may be gone, so it holds copies
    // of them.
    Answer(listener, [placementId, error, message](auto& l) { l.OnAdsFailedToLoad(placementId, error, message); });
  };
  if (!initialized_) {
    return fail(LoadError::InitializeFailed, "Advertisement is not initialized; load after OnInitializationComplete");
  }
  if (placementId.empty()) return fail(LoadError::InvalidArgument, "the placement id is empty");
  AdKind kind = KindOfPlacement(placementId);
  if (kind == AdKind::Banner) return fail(LoadError::InvalidArgument, "banner placements load through Banner::Load");
  LoadPlan plan = PlanLoad(kind);
  // Loading again over a loaded ad leaves it loaded, so it can be shown while the new load is
  // under way.
  if (placements_[placementId] != Placement::Loaded) placements_[placementId] = Placement::Loading;
  engine_.Schedule(plan.latencySeconds,
                   [this, placementId, plan, listener] { FinishLoad(placementId, plan, listener); });
}

void SecondaryNetwork::FinishLoad(const std::string& placementId, const LoadPlan& plan,
                                  Secondary::ILoadListener* listener) {
  Placement& state = placements_[placementId];
  if (plan.outcome == Outcome::Fill) {
    state = Placement::Loaded;
    return Answer(listener, [placementId](auto& l) { l.OnAdsAdLoaded(placementId); });
  }
  // A failed reload does not take away an ad that is still there. If that ad was shown in the
  // meantime, the placement is no longer Loaded and ends as NotLoaded.
  if (state != Placement::Loaded) state = Placement::NotLoaded;
  // A scripted error replaces the one the outcome implies, and the default message follows the
  // error, not the outcome: a plan scripted with NoFill as its error gives the "No fill" text
  // whatever its failing outcome. A scripted message wins over both texts.
  LoadError error = plan.error.value_or(plan.outcome == Outcome::NoFill ? LoadError::NoFill : LoadError::InternalError);
  std::string message = !plan.message.empty()        ? plan.message
                        : error == LoadError::NoFill ? "No fill for placement " + placementId
                                                     : "the simulated network failed to load placement " + placementId;
  Answer(listener, [placementId, error, message](auto& l) { l.OnAdsFailedToLoad(placementId, error, message); });
}

void SecondaryNetwork::Show(const std::string& placementId, Secondary::IShowListener* listener) {
  showRequests_.push_back(placementId);
  if (!initialized_) {
    return ReportShowFailure(placementId, ShowError::NotInitialized, "Advertisement is not initialized", listener);
  }
  // The flag covers the time between an accepted show and its job, when the engine has nothing on
  // screen yet; without it, two shows made in the same step would both be accepted.
  if (showing_ || engine_.IsCovered()) {
    return ReportShowFailure(placementId, ShowError::AlreadyShowing, "another ad is showing", listener);
  }
  if (placements_[placementId] != Placement::Loaded) {
    return ReportShowFailure(placementId, ShowError::NotReady, "placement " + placementId + " is not ready", listener);
  }
  AdKind kind = KindOfPlacement(placementId);
  Secondary::ShowScript script;
  if (auto scripted = showScripts_[kind].Pop()) {
    script = *scripted;
  } else {
    script.outcome = draws_.DrawShowFails(kind) ? ShowOutcome::Fail : ShowOutcome::Present;
  }
  // Cleared before the outcome is looked at, so a show that fails by script or by draw also uses
  // up the ad, and the placement must be loaded again. The refusals above leave it loaded.
  placements_[placementId] = Placement::NotLoaded;  // a loaded ad shows once
  if (script.outcome == ShowOutcome::Fail) {
    return ReportShowFailure(placementId, script.failure, script.failureMessage, listener);
  }
  showing_ = true;
  engine_.Schedule(0.0, [this, placementId, script, listener] { Present(placementId, script, listener); });
}

void SecondaryNetwork::Present(const std::string& placementId, const Secondary::ShowScript& script,
                               Secondary::IShowListener* listener) {
  // From here on the engine's own cover state answers whether an ad is showing, so the flag is
  // dropped whether or not the ad comes up.
  showing_ = false;
  bool rewarded = KindOfPlacement(placementId) == AdKind::Rewarded;
  FullScreenKind kind = rewarded ? FullScreenKind::Rewarded : FullScreenKind::Interstitial;
  double countdown = rewarded ? engine_.Profile().rewardedCountdownSeconds : 0.0;
  std::string label = std::string("Secondary network ") + std::string(ToString(kind)) + " - " + placementId;
  bool shown = engine_.PresentFullScreen(kind, label, countdown, [placementId, script, listener](FullScreenEnd end) {
    using Secondary::ShowCompletionState;
    // A scripted click is posted before the completion, so the listener hears of it first. A
    // scripted completion replaces what the viewing gave: Skipped can be reported for an ad
    // watched to the end.
    if (script.clicked) Answer(listener, [placementId](auto& l) { l.OnShowClick(placementId); });
    ShowCompletionState state =
        script.completion.value_or(end.watchedToEnd ? ShowCompletionState::Completed : ShowCompletionState::Skipped);
    Answer(listener, [placementId, state](auto& l) { l.OnShowComplete(placementId, state); });
  });
  // Another ad may have covered the app since Show accepted this one. The placement was already
  // used up then, so it needs a new load.
  if (!shown) return ReportShowFailure(placementId, ShowError::AlreadyShowing, "another ad is showing", listener);
  Answer(listener, [placementId](auto& l) { l.OnShowStart(placementId); });
}

void SecondaryNetwork::ReportShowFailure(const std::string& placementId, ShowError error, const std::string& message,
                                         Secondary::IShowListener* listener) {
  Answer(listener, [placementId, error, message](auto& l) { l.OnShowFailure(placementId, error, message); });
}

void SecondaryNetwork::LoadBanner(const std::string& placementId, std::function<void()> loaded,
                                  std::function<void(const std::string&)> failed) {
  auto fail = [&](const std::string& message) {
    if (failed) MainThreadDispatcher::Post([failed, message] { failed(message); });
  };
  if (!initialized_) return fail("Advertisement is not initialized; load the banner after OnInitializationComplete");
  if (placementId.empty()) return fail("the placement id is empty");
  LoadPlan plan = PlanLoad(AdKind::Banner);
  // Taken only after the checks, so a refused load does not cancel one under way. If A takes
  // ticket 1 and B then takes 2, A's job finds 1 is not 2 and calls neither of its callbacks.
  std::uint64_t ticket = ++bannerTicket_;
  engine_.Schedule(plan.latencySeconds, [this, placementId, ticket, plan, loaded, failed] {
    FinishBannerLoad(placementId, ticket, plan, loaded, failed);
  });
}

void SecondaryNetwork::FinishBannerLoad(const std::string& placementId, std::uint64_t ticket, const LoadPlan& plan,
                                        const std::function<void()>& loaded,
                                        const std::function<void(const std::string&)>& failed) {
  if (ticket != bannerTicket_) return;  // destroyed or loaded again since
  if (plan.outcome == Outcome::Fill) {
    // Replaced only by a fill; a failed load leaves the banner loaded earlier available to Show.
    bannerLoaded_ = placementId;
    return AnswerCallback(loaded);
  }
  std::string message = !plan.message.empty() ? plan.message
                        : plan.outcome == Outcome::NoFill
                            ? "No fill for banner placement " + placementId
                            : "the simulated network failed to load banner " + placementId;
  if (failed) MainThreadDispatcher::Post([failed, message] { failed(message); });
}

void SecondaryNetwork::ShowBanner(const std::string& placementId, std::function<void()> shown,
                                  std::function<void()> hidden) {
  if (bannerLoaded_ != placementId) {
    Log::Warning("Secondary ad network: Banner::Show for " + placementId + " before its load completed; nothing shown");
    return;
  }
  // Replaced even when a banner is already up, so hiding runs only the callback of the latest
  // Show. The engine is asked once, while the shown callback is answered for each accepted call.
  bannerHidden_ = std::move(hidden);
  if (!bannerShowing_) {
    bannerShowing_ = true;
    engine_.ShowBanner(AdNetwork::Secondary, AdSize::Banner);
  }
  AnswerCallback(shown);
}

void SecondaryNetwork::HideBanner(bool destroy) {
  if (bannerShowing_) {
    bannerShowing_ = false;
    engine_.HideBanner(AdNetwork::Secondary);
    // Posted before a destroy clears the callback below; the other way round, the app would not
    // hear that the banner went away.
    AnswerCallback(bannerHidden_);
  }
  if (destroy) {
    // A plain hide keeps the loaded placement, so Show works again without a load. A destroy
    // forgets it, and the new ticket makes a load still under way end without a callback.
    bannerLoaded_.reset();
    bannerHidden_ = nullptr;
    ++bannerTicket_;
  }
}

// Plans already taken by scheduled jobs stay in force; the recorded requests are kept.
void SecondaryNetwork::ClearScripts() {
  initScripts_.Clear();
  loadScripts_.clear();
  showScripts_.clear();
}

}  // namespace Platform::Ads::Detail
