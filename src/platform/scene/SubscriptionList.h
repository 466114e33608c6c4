#pragma once
// The subscriptions one owner made, ended together: by Reset, or when the list goes.
#include <utility>
#include <vector>

#include "platform/scene/Subscription.h"

namespace Platform {

class SubscriptionList {
 public:
  void Add(Subscription subscription) {
    if (subscription) subscriptions_.push_back(std::move(subscription));
  }
  // Ends every one, the latest first.
  void Reset() {
    while (!subscriptions_.empty()) {
      Subscription last = std::move(subscriptions_.back());
      subscriptions_.pop_back();
    }
  }
  bool Empty() const { return subscriptions_.empty(); }

  ~SubscriptionList() { Reset(); }

 private:
  std::vector<Subscription> subscriptions_;
};

}  // namespace Platform
