#pragma once
// The shared state behind one primary-network ad object (banner, full-screen ad, loader). The
// app's object owns it, SDK work in flight shares it, so an event never reaches freed memory.
// Guarantees: once MarkDestroyed returns, no event of this object is being delivered on another
// thread and none is delivered again; a new load supersedes the one before it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "platform/ads/SdkEvent.h"
#include "platform/ads/primary/AdError.h"

namespace Platform::Ads::Detail {

class AdObjectCore {
 public:
  explicit AdObjectCore(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
  virtual ~AdObjectCore() = default;
  AdObjectCore(const AdObjectCore&) = delete;
  AdObjectCore& operator=(const AdObjectCore&) = delete;

  const std::string& AdUnitId() const { return adUnitId_; }

  void MarkDestroyed();
  bool IsDestroyed() const { return destroyed_; }
  // SDK thread: runs `deliver` unless the object has been destroyed, holding the delivery lock.
  void Deliver(const std::function<void()>& deliver);

  // Starts a load that supersedes any earlier one; returns its ticket.
  std::uint64_t BeginLoad();
  // The load with `ticket` may still report: it is the latest and the object lives.
  bool IsCurrent(std::uint64_t ticket) const { return !destroyed_ && ticket == load_; }
  // Main thread, when a current load has failed.
  virtual void OnLoadFailed() {}

  SdkEvent<Primary::LoadAdError> failedToLoad;

 private:
  const std::string adUnitId_;
  std::atomic<bool> destroyed_{false};
  std::atomic<std::uint64_t> load_{0};
  std::recursive_mutex delivery_;
};

}  // namespace Platform::Ads::Detail
