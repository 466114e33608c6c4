#pragma once
// An event: AddListener returns the listener's subscription, which removes it when it goes (see
// Subscription); RemoveAllListeners removes every listener, also those of others. Guarantees:
// listeners run in the order they were added; adding or removing listeners during a dispatch is
// safe — a listener added during a dispatch first runs on the next one, a listener removed during
// a dispatch does not run afterwards in it. A subscription may outlive its event. Exceptions from
// a listener pass to the caller of Invoke. Main thread only.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Subscription.h"

namespace Platform {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  // A dispatch under way runs no listener after this one.
  ~Event() { RemoveAllListeners(); }

  Subscription AddListener(Listener listener) {
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
    list_->entries.push_back(entry);
    return Subscription([weakList = std::weak_ptr<List>(list_), weakEntry = std::weak_ptr<Entry>(entry)] {
      auto list = weakList.lock();
      auto added = weakEntry.lock();
      if (list && added) list->Remove(*added);
    });
  }

  void RemoveAllListeners() {
    for (auto& entry : list_->entries) entry->live = false;
    list_->entries.clear();
  }

  std::size_t ListenerCount() const { return list_->entries.size(); }

  void Invoke(Args... args) const {
    auto snapshot = list_->entries;  // shared entries: removal marks them dead for this dispatch too
    for (auto& entry : snapshot) {
      if (entry->live) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    Listener listener;
    bool live;
  };
  struct List {
    std::vector<std::shared_ptr<Entry>> entries;
    void Remove(Entry& entry) {
      entry.live = false;
      std::erase_if(entries, [&](const std::shared_ptr<Entry>& each) { return each.get() == &entry; });
    }
  };
  // Shared with the subscriptions (weakly), so that one that outlives the event removes nothing.
  std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace Platform
