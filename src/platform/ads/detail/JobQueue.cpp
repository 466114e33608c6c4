/*
 * Keeps jobs in a map sorted by due time and hands over the due ones, so the caller runs them
 * without holding the lock.
 */
#include "platform/ads/detail/JobQueue.h"

namespace Platform::Ads::Detail {

void JobQueue::Schedule(double due, Job job) {
  std::lock_guard lock(mutex_);
  // The counter keeps equal times apart and in order: two jobs due at 2.0 get keys such as (2.0,
  // 1) and (2.0, 2).
  jobs_.emplace(std::make_pair(due, ++order_), std::move(job));
}

std::vector<JobQueue::Job> JobQueue::TakeDue(double now) {
  std::vector<Job> due;
  std::lock_guard lock(mutex_);
  while (!jobs_.empty() && jobs_.begin()->first.first <= now) {
    due.push_back(std::move(jobs_.begin()->second));
    jobs_.erase(jobs_.begin());
  }
  return due;
}

std::optional<double> JobQueue::NextDue() const {
  std::lock_guard lock(mutex_);
  if (jobs_.empty()) return std::nullopt;
  return jobs_.begin()->first.first;
}

void JobQueue::Clear() {
  // Outlives the lock, so destroying a job's captured state may call back into the queue.
  std::map<std::pair<double, std::uint64_t>, Job> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(jobs_);
  }
}

}  // namespace Platform::Ads::Detail
