#pragma once
// Both ad networks as desktop simulators, for one scene: the host (or a test) makes one on the
// main thread, with a presenter and a behaviour profile, before the scene starts; while it
// exists, the networks' SDK calls reach it. One at a time; it must go before its scene does.
//
// Each frame it adds three steps:
//   network step, first:  the primary network's update executor runs its queue (skipped while
//                         a full-screen ad covers the app);
//   network step, then:   SDK work that is due by the scene's clock is done (loads complete,
//                         ads are put up) and primary events are handed to the SDK thread;
//                         secondary answers are posted to the main-thread dispatcher;
//   render step:          with settled delivery, the frame waits until the SDK thread has
//                         delivered this frame's events (a hand-off wait, bounded in real time).
// Guarantees:
//   - Primary events run on the primary SDK thread, never on the main thread.
//   - Secondary answers run on the main thread, on a coming frame, never inside the SDK call.
//   - Settled delivery (the default): a primary event handed out in frame N runs while the rest
//     of frame N goes on (so its hooks may or may not see it), and has finished before frame
//     N + 1 begins, so what its handler posts to the dispatcher or the update executor runs in
//     frame N + 1. Free delivery drops the wait, as on a device.
//   - The same profile, seed and calls give the same outcomes.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/BehaviourProfile.h"
#include "platform/ads/IAdPresenter.h"
#include "platform/ads/primary/RequestRecord.h"
#include "platform/ads/secondary/BannerPosition.h"
#include "platform/ads/secondary/MetaData.h"

namespace Platform {
class Scene;
}

namespace Platform::Ads {

namespace Detail {
class AdEngine;
class FunctionStage;
}  // namespace Detail

class AdSimulator {
 public:
  enum class Delivery { Settled, Free };
  static constexpr std::chrono::milliseconds kHandOffTimeout{5000};

  AdSimulator(Scene& scene, IAdPresenter& presenter, BehaviourProfile profile = BehaviourProfile::Default());
  ~AdSimulator();
  AdSimulator(const AdSimulator&) = delete;
  AdSimulator& operator=(const AdSimulator&) = delete;

  // The running simulator, or none.
  static AdSimulator* Current();

  void SetDelivery(Delivery delivery);
  const BehaviourProfile& Profile() const;
  bool IsFullScreenShowing() const;

  // Test aids. Blocks until the SDK thread has delivered every primary event handed to it so
  // far (false after `timeout` of real time).
  bool WaitForPrimaryEvents(std::chrono::milliseconds timeout = kHandOffTimeout);
  std::thread::id PrimarySdkThreadId() const;
  // Every primary ad request, in the order made (loads before initialization included).
  std::vector<Primary::RequestRecord> PrimaryRequests() const;
  // Every metadata record handed to the secondary network, in order.
  std::vector<Secondary::MetaData> SecondaryMetaData() const;
  // Placement ids in the order their loads and shows were asked for.
  std::vector<std::string> SecondaryLoads() const;
  std::vector<std::string> SecondaryShows() const;
  std::optional<Secondary::BannerPosition> SecondaryBannerPosition() const;
  // The game id and test mode the secondary network was started with, if it was.
  std::optional<std::pair<std::string, bool>> SecondaryStart() const;

 private:
  Scene& scene_;
  std::shared_ptr<Detail::AdEngine> engine_;
  std::unique_ptr<Detail::FunctionStage> executorStage_;
  std::unique_ptr<Detail::FunctionStage> networkStage_;
  std::unique_ptr<Detail::FunctionStage> settleStage_;
};

}  // namespace Platform::Ads
