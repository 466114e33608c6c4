#pragma once
// An ad SDK's event: the app adds and removes listeners on its threads while the SDK delivers
// on its own thread. The same shape as Platform::Event (AddListener returns a Subscription),
// made safe for that. Guarantees: listeners run in the order they were added; a listener added
// during a delivery first runs on the next one; once a subscription's Reset (or its end)
// returns, the removed listener is not running on another thread and never runs again
// (removing from inside a listener is fine, so is removing another object's listener). A
// subscription may outlive its event. Exceptions pass to the caller of Invoke.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/scene/Subscription.h"

namespace Platform::Ads {

template <class... Args>
class SdkEvent {
 public:
  using Listener = std::function<void(Args...)>;

  SdkEvent() = default;
  SdkEvent(const SdkEvent&) = delete;
  SdkEvent& operator=(const SdkEvent&) = delete;

  Subscription AddListener(Listener listener) {
    auto entry = std::make_shared<Entry>(std::move(listener));
    {
      std::lock_guard lock(list_->listMutex);
      list_->entries.push_back(entry);
    }
    return Subscription([weakList = std::weak_ptr<List>(list_), weakEntry = std::weak_ptr<Entry>(entry)] {
      auto list = weakList.lock();
      auto added = weakEntry.lock();
      if (list && added) list->Remove(*added);
    });
  }

  std::size_t ListenerCount() const {
    std::lock_guard lock(list_->listMutex);
    return list_->entries.size();
  }

  void Invoke(Args... args) const {
    List& list = *list_;
    std::lock_guard delivering(list.deliveryMutex);
    std::vector<std::shared_ptr<Entry>> snapshot;
    {
      std::lock_guard lock(list.listMutex);
      snapshot = list.entries;
    }
    for (auto& entry : snapshot) {
      if (entry->live) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    explicit Entry(Listener entryListener) : listener(std::move(entryListener)) {}
    Listener listener;
    std::atomic<bool> live{true};
  };
  struct List {
    void Remove(Entry& entry) {
      {
        std::lock_guard lock(listMutex);
        entry.live = false;
        std::erase_if(entries, [&](const std::shared_ptr<Entry>& each) { return each.get() == &entry; });
      }
      WaitForDeliveryElsewhere();
    }
    // A delivery on this thread holds the lock already (recursive), so removal from a listener
    // goes straight through; one on another thread is waited for.
    void WaitForDeliveryElsewhere() { std::lock_guard wait(deliveryMutex); }

    std::mutex listMutex;
    std::recursive_mutex deliveryMutex;
    std::vector<std::shared_ptr<Entry>> entries;
  };
  // Shared with the subscriptions (weakly), so that one that outlives the event removes nothing.
  std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace Platform::Ads
