#pragma once
// SDK work waiting for its time on the scene's clock (a load that completes after its latency,
// an ad shown at the next network step). Scheduled from any thread; taken and run on the main
// thread by the ad simulator's network step, in order of due time, then of scheduling.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Platform::Ads::Detail {

class JobQueue {
 public:
  using Job = std::function<void()>;

  void Schedule(double due, Job job);
  // Every job due at `now` or earlier, removed from the queue, in order.
  std::vector<Job> TakeDue(double now);
  std::optional<double> NextDue() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::map<std::pair<double, std::uint64_t>, Job> jobs_;
  std::uint64_t order_ = 0;
};

}  // namespace Platform::Ads::Detail
