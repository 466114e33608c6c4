#include "platform/ads/secondary/Script.h"

#include "platform/ads/detail/AdEngine.h"
#include "platform/ads/detail/SecondaryNetwork.h"
#include "platform/scene/Check.h"
#include "platform/scene/MainThread.h"

namespace Platform::Ads::Secondary {
namespace {

template <class Action>
void WithNetwork(Action action) {
  MainThread::Check("Secondary::Script");
  auto engine = Detail::AdEngine::Current();
  LW_CHECK(engine != nullptr, "Secondary::Script needs a running AdSimulator");
  if (engine) action(engine->Secondary());
}

using Network = Detail::SecondaryNetwork;

}  // namespace

void Script::NextInitialization(InitOutcome outcome, double latencySeconds) {
  WithNetwork([&](Network& network) {
    network.ScriptInitialization(Network::InitPlan{outcome == InitOutcome::Complete, latencySeconds});
  });
}

void Script::NextLoad(AdKind kind, Outcome outcome, double latencySeconds, int count) {
  WithNetwork([&](Network& network) {
    network.ScriptLoad(kind, Network::LoadPlan{outcome, latencySeconds, std::nullopt, {}}, count);
  });
}

void Script::NextInterstitialLoad(Outcome outcome, double latencySeconds, int count) {
  NextLoad(AdKind::Interstitial, outcome, latencySeconds, count);
}

void Script::NextRewardedLoad(Outcome outcome, double latencySeconds, int count) {
  NextLoad(AdKind::Rewarded, outcome, latencySeconds, count);
}

void Script::NextBannerLoad(Outcome outcome, double latencySeconds, int count) {
  NextLoad(AdKind::Banner, outcome, latencySeconds, count);
}

void Script::NextLoadFailure(AdKind kind, LoadError error, std::string message, double latencySeconds) {
  Outcome outcome = error == LoadError::NoFill ? Outcome::NoFill : Outcome::Error;
  WithNetwork([&](Network& network) {
    network.ScriptLoad(kind, Network::LoadPlan{outcome, latencySeconds, error, std::move(message)}, 1);
  });
}

void Script::NextShow(AdKind kind, ShowScript script, int count) {
  WithNetwork([&](Network& network) { network.ScriptShow(kind, script, count); });
}

void Script::NextShowCompletion(AdKind kind, ShowCompletionState state) {
  ShowScript script;
  script.completion = state;
  NextShow(kind, script);
}

void Script::NextShowFailure(AdKind kind, ShowError error, std::string message) {
  ShowScript script;
  script.outcome = ShowOutcome::Fail;
  script.failure = error;
  script.failureMessage = std::move(message);
  NextShow(kind, script);
}

void Script::Clear() {
  WithNetwork([](Network& network) { network.ClearScripts(); });
}

}  // namespace Platform::Ads::Secondary
