#pragma once
// An ad SDK's event: the app adds and removes listeners on its threads while the SDK delivers
// on its own thread. The same shape as Platform::Event (listener handles), made safe for that.
// Guarantees: listeners run in the order they were added; a listener added during a delivery
// first runs on the next one; once RemoveListener or RemoveAllListeners returns, the removed
// listener is not running on another thread and never runs again (removing from inside a
// listener is fine, so is removing another object's listener). Exceptions pass to the caller of
// Invoke.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/scene/Event.h"

namespace Platform::Ads {

template <class... Args>
class SdkEvent {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener listener) {
    std::lock_guard lock(listMutex_);
    ListenerId id = ++lastId_;
    entries_.push_back(std::make_shared<Entry>(id, std::move(listener)));
    return id;
  }

  void RemoveListener(ListenerId id) {
    {
      std::lock_guard lock(listMutex_);
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if ((*it)->id != id) continue;
        (*it)->live = false;
        entries_.erase(it);
        break;
      }
    }
    WaitForDeliveryElsewhere();
  }

  void RemoveAllListeners() {
    {
      std::lock_guard lock(listMutex_);
      for (auto& entry : entries_) entry->live = false;
      entries_.clear();
    }
    WaitForDeliveryElsewhere();
  }

  std::size_t ListenerCount() const {
    std::lock_guard lock(listMutex_);
    return entries_.size();
  }

  void Invoke(Args... args) const {
    std::lock_guard delivering(deliveryMutex_);
    std::vector<std::shared_ptr<Entry>> snapshot;
    {
      std::lock_guard lock(listMutex_);
      snapshot = entries_;
    }
    for (auto& entry : snapshot) {
      if (entry->live) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    Entry(ListenerId entryId, Listener entryListener) : id(entryId), listener(std::move(entryListener)) {}
    ListenerId id;
    Listener listener;
    std::atomic<bool> live{true};
  };

  // A delivery on this thread holds the lock already (recursive), so removal from a listener
  // goes straight through; one on another thread is waited for.
  void WaitForDeliveryElsewhere() const { std::lock_guard wait(deliveryMutex_); }

  mutable std::mutex listMutex_;
  mutable std::recursive_mutex deliveryMutex_;
  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId lastId_ = 0;
};

}  // namespace Platform::Ads
