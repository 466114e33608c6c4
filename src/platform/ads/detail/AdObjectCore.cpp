#include "platform/ads/detail/AdObjectCore.h"

namespace Platform::Ads::Detail {

void AdObjectCore::MarkDestroyed() {
  destroyed_ = true;
  // A delivery running on another thread ends first; one on this thread holds the lock already.
  std::lock_guard wait(delivery_);
}

void AdObjectCore::Deliver(const std::function<void()>& deliver) {
  std::lock_guard lock(delivery_);
  if (!destroyed_) deliver();
}

std::uint64_t AdObjectCore::BeginLoad() { return ++load_; }

}  // namespace Platform::Ads::Detail
