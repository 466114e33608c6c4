/*
 * Runs the delayed work of both ad networks in scene time. The network step moves the clock on and
 * runs the jobs that are due; jobs can hand events to the SDK thread, and Settle can then hold the
 * frame until that thread is idle. A full-screen ad sets the cover, which holds back the update
 * executor until the presenter reports the close.
 */
#include "platform/ads/detail/AdEngine.h"

#include <exception>
#include <mutex>

#include "platform/ads/detail/PrimaryNetwork.h"
#include "platform/ads/detail/SecondaryNetwork.h"
#include "platform/ads/primary/UpdateExecutor.h"
#include "platform/log/Log.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/MainThreadDispatcher.h"

namespace Platform::Ads::Detail {
namespace {

// The message in Settle spells this out as 5 s, so the two must change together.
constexpr std::chrono::milliseconds kSettleTimeout{5000};

struct CurrentEngine {
  std::mutex mutex;
  std::shared_ptr<AdEngine> engine;
};

CurrentEngine& Slot() {
  static CurrentEngine slot;
  return slot;
}

}  // namespace

AdEngine::AdEngine(IAdPresenter& presenter, BehaviourProfile profile)
    : presenter_(presenter),
      profile_(std::move(profile)),
      primary_(std::make_unique<PrimaryNetwork>(*this)),
      secondary_(std::make_unique<SecondaryNetwork>(*this)) {}

AdEngine::~AdEngine() = default;

std::shared_ptr<AdEngine> AdEngine::Current() {
  std::lock_guard lock(Slot().mutex);
  return Slot().engine;
}

std::shared_ptr<AdEngine> AdEngine::CurrentFor(std::string_view call) {
  auto engine = Current();
  if (!engine) Log::Warning("Ad networks: no ad simulator runs; " + std::string(call) + " does nothing");
  return engine;
}

void AdEngine::SetCurrent(std::shared_ptr<AdEngine> engine) {
  // Declared before the lock so that it is destroyed after the unlock: if this was the last
  // reference, the old engine is torn down without holding the mutex that Current needs.
  std::shared_ptr<AdEngine> previous;
  std::lock_guard lock(Slot().mutex);
  previous = std::exchange(Slot().engine, std::move(engine));
}

void AdEngine::Schedule(double delaySeconds, JobQueue::Job job) {
  // The delay counts from the latest network step, not from the moment of the call: with now_ at
  // 10, a delay of 1.5 is due at 11.5.
  jobs_.Schedule(now_ + delaySeconds, std::move(job));
  WakeFrameLoop();
}

void AdEngine::WakeFrameLoop() {
  // An empty action: the dispatcher's wake-up is the frame loop's only way in from a thread.
  if (!MainThread::IsCurrent()) MainThreadDispatcher::Post([] {});
}

void AdEngine::PostToSdkThread(std::function<void()> event) {
  MainThread::Check("AdEngine::PostToSdkThread");
  postedThisFrame_ = true;
  sdk_.Post([event = std::move(event)] {
    event();
    WakeFrameLoop();
  });
}

bool AdEngine::PresentFullScreen(FullScreenKind kind, const std::string& label, double countdownSeconds,
                                 std::function<void(FullScreenEnd)> onClosed) {
  MainThread::Check("AdEngine::PresentFullScreen");
  if (covered_) return false;
  covered_ = true;
  // The presenter's callback must not keep the engine alive; if the engine has gone by the time
  // the ad closes, onClosed is dropped.
  std::weak_ptr<AdEngine> weak = weak_from_this();
  presenter_.PresentFullScreen(kind, label, countdownSeconds, [weak, onClosed](FullScreenEnd end) {
    auto engine = weak.lock();
    if (!engine) return;
    // Cleared before onClosed is queued, so that callback can present the next ad.
    engine->covered_ = false;
    engine->Schedule(0.0, [onClosed, end] { onClosed(end); });
  });
  return true;
}

void AdEngine::ShowBanner(AdNetwork network, AdSize size) {
  MainThread::Check("AdEngine::ShowBanner");
  presenter_.ShowBanner(network, size);
}

void AdEngine::HideBanner(AdNetwork network) {
  MainThread::Check("AdEngine::HideBanner");
  presenter_.HideBanner(network);
}

void AdEngine::RunExecutorStep() {
  if (!covered_) Primary::UpdateExecutor::RunPending();
}

void AdEngine::RunNetworkStep(double now) {
  MainThread::Check("AdEngine::RunNetworkStep");
  now_ = now;
  for (auto& job : jobs_.TakeDue(now)) {
    // Caught per job, so one that throws a standard exception does not keep the other due jobs
    // from running.
    try {
      job();
    } catch (const std::exception& error) {
      Log::Error(std::string("Ad simulator: SDK work failed: ") + error.what());
    }
  }
}

void AdEngine::Settle() {
  if (!postedThisFrame_) return;
  // Reset even when settling is off, so that turning it on later does not wait for an earlier
  // frame's events.
  postedThisFrame_ = false;
  if (!settled_) return;
  if (!sdk_.WaitUntilIdle(kSettleTimeout)) {
    Log::Error("Ad simulator: the primary SDK thread did not finish this frame's events within 5 s; going on");
  }
}

std::optional<double> AdEngine::NextExecutorWake(double now) const {
  if (covered_ || !Primary::UpdateExecutor::HasPending()) return std::nullopt;
  return now;
}

}  // namespace Platform::Ads::Detail
