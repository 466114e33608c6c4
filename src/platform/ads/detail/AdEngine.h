#pragma once
// The running simulation of both ad networks: the scene's time as the networks see it, the
// SDK work waiting for its time, the primary network's SDK thread, and the presenter with the
// full-screen cover. AdSimulator owns one and runs its frame steps.
// Thread rules: Schedule, Now and Current are safe on any thread; everything else is main
// thread only (it runs in frame steps and in jobs, which run there).
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/BehaviourProfile.h"
#include "platform/ads/IAdPresenter.h"
#include "platform/ads/detail/JobQueue.h"
#include "platform/ads/detail/SdkThread.h"

namespace Platform::Ads::Detail {

class PrimaryNetwork;
class SecondaryNetwork;

class AdEngine : public std::enable_shared_from_this<AdEngine> {
 public:
  AdEngine(IAdPresenter& presenter, BehaviourProfile profile);
  ~AdEngine();
  AdEngine(const AdEngine&) = delete;
  AdEngine& operator=(const AdEngine&) = delete;

  // The engine SDK calls reach, or none when no simulator runs.
  static std::shared_ptr<AdEngine> Current();
  // The same, with a warning naming `call` when no simulator runs (the call then does nothing).
  static std::shared_ptr<AdEngine> CurrentFor(std::string_view call);
  static void SetCurrent(std::shared_ptr<AdEngine> engine);

  const BehaviourProfile& Profile() const { return profile_; }
  PrimaryNetwork& Primary() { return *primary_; }
  SecondaryNetwork& Secondary() { return *secondary_; }

  // Frame time as of the latest network step.
  double Now() const { return now_; }
  // Runs `job` on the main thread at the first network step at or after Now() + delay.
  void Schedule(double delaySeconds, JobQueue::Job job);
  // Off the main thread: gives a sleeping frame loop a frame, so work queued from another
  // thread (a job, an update-executor action, what an event handler did) is seen promptly.
  static void WakeFrameLoop();
  // From a job: hands a primary event to the SDK thread.
  void PostToSdkThread(std::function<void()> event);
  std::thread::id SdkThreadId() const { return sdk_.Id(); }
  bool WaitForSdkThread(std::chrono::milliseconds timeout) { return sdk_.WaitUntilIdle(timeout); }

  // Covers the app with a full-screen ad; false (nothing shown) while another one covers it.
  // `onClosed` runs in the network step after the user closed the ad.
  bool PresentFullScreen(FullScreenKind kind, const std::string& label, double countdownSeconds,
                         std::function<void(FullScreenEnd)> onClosed);
  bool IsCovered() const { return covered_; }
  void ShowBanner(AdNetwork network, AdSize size);
  void HideBanner(AdNetwork network);

  // Frame steps.
  void RunExecutorStep();
  void RunNetworkStep(double now);
  void Settle();
  std::optional<double> NextExecutorWake(double now) const;
  std::optional<double> NextNetworkWake() const { return jobs_.NextDue(); }
  void SetSettled(bool settled) { settled_ = settled; }
  // Ends the SDK thread (events not yet delivered are dropped); the owner calls it before it
  // lets go, so the engine never ends on that thread.
  void Stop() { sdk_.Stop(); }

 private:
  IAdPresenter& presenter_;
  const BehaviourProfile profile_;
  std::atomic<double> now_{0.0};
  JobQueue jobs_;
  bool covered_ = false;
  bool settled_ = true;
  bool postedThisFrame_ = false;
  std::unique_ptr<PrimaryNetwork> primary_;
  std::unique_ptr<SecondaryNetwork> secondary_;
  // Last, so it stops first: no event runs while the rest goes.
  SdkThread sdk_;
};

}  // namespace Platform::Ads::Detail
