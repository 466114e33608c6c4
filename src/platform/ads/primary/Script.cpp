/*
 * Turns the static test calls into plans queued on the running engine's primary network. Each call
 * reaches the network through WithNetwork; the per-format load calls first go through NextLoad,
 * which fixes the ad kind. CloseBanner and Clear queue nothing and act on the network directly.
 */
#include "platform/ads/primary/Script.h"

#include "platform/ads/detail/AdEngine.h"
#include "platform/ads/detail/PrimaryNetwork.h"
#include "platform/scene/Check.h"

namespace Platform::Ads::Primary {
namespace {

// Runs the action at once, before returning, which is why the lambdas below may capture their
// arguments by reference.
template <class Action>
void WithNetwork(Action action) {
  auto engine = Detail::AdEngine::Current();
  LW_CHECK(engine != nullptr, "Primary::Script needs a running AdSimulator");
  // Tested again so that a null engine is not dereferenced should the check above return.
  if (engine) action(engine->Primary());
}

}  // namespace

void Script::NextInitialization(double latencySeconds) {
  WithNetwork([&](Detail::PrimaryNetwork& network) { network.ScriptInitialization(latencySeconds); });
}

void Script::NextLoad(AdKind kind, Outcome outcome, double latencySeconds, int count) {
  WithNetwork([&](Detail::PrimaryNetwork& network) {
    // The empty last field means no particular ad content was scripted.
    // NextBannerLoad(Outcome::Fill, 0.5, 3) arrives here as kind Banner and pushes its plan with
    // count 3.
    network.ScriptLoad(kind, Detail::PrimaryNetwork::LoadPlan{outcome, latencySeconds, std::nullopt}, count);
  });
}

void Script::NextBannerLoad(Outcome outcome, double latencySeconds, int count) {
  NextLoad(AdKind::Banner, outcome, latencySeconds, count);
}

void Script::NextInterstitialLoad(Outcome outcome, double latencySeconds, int count) {
  NextLoad(AdKind::Interstitial, outcome, latencySeconds, count);
}

void Script::NextRewardedLoad(Outcome outcome, double latencySeconds, int count) {
  NextLoad(AdKind::Rewarded, outcome, latencySeconds, count);
}

void Script::NextNativeLoad(Outcome outcome, double latencySeconds, int count) {
  NextLoad(AdKind::Native, outcome, latencySeconds, count);
}

void Script::NextNativeAd(NativeAdContent content, double latencySeconds) {
  WithNetwork([&](Detail::PrimaryNetwork& network) {
    network.ScriptLoad(AdKind::Native,
                       Detail::PrimaryNetwork::LoadPlan{Outcome::Fill, latencySeconds, std::move(content)}, 1);
  });
}

void Script::NextShow(AdKind kind, ShowOutcome outcome, int count) {
  WithNetwork([&](Detail::PrimaryNetwork& network) {
    // Leaves the reward timing open, even for the Rewarded kind; use NextRewardedShow to fix it.
    network.ScriptShow(kind, Detail::PrimaryNetwork::ShowPlan{outcome, std::nullopt}, count);
  });
}

void Script::NextInterstitialShow(ShowOutcome outcome, int count) { NextShow(AdKind::Interstitial, outcome, count); }

void Script::NextRewardedShow(ShowOutcome outcome, std::optional<RewardTiming> timing) {
  WithNetwork([&](Detail::PrimaryNetwork& network) {
    // Queues exactly one show, so a timing meant for several shows needs one call for each.
    network.ScriptShow(AdKind::Rewarded, Detail::PrimaryNetwork::ShowPlan{outcome, timing}, 1);
  });
}

void Script::CloseBanner() {
  WithNetwork([&](Detail::PrimaryNetwork& network) { network.CloseBanners(); });
}

void Script::Clear() {
  WithNetwork([&](Detail::PrimaryNetwork& network) { network.ClearScripts(); });
}

}  // namespace Platform::Ads::Primary
