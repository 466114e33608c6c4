#pragma once
// An event with listener handles: AddListener returns a handle, RemoveListener takes it,
// RemoveAllListeners clears. Guarantees: listeners run in the order they were added;
// adding or removing listeners during a dispatch is safe — a listener added during a
// dispatch first runs on the next one, a listener removed during a dispatch does not run
// afterwards in it. Exceptions from a listener pass to the caller of Invoke.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener listener) {
    ListenerId id = ++lastId_;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
    return id;
  }

  void RemoveListener(ListenerId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->live = false;
        entries_.erase(it);
        return;
      }
    }
  }

  void RemoveAllListeners() {
    for (auto& entry : entries_) entry->live = false;
    entries_.clear();
  }

  std::size_t ListenerCount() const { return entries_.size(); }

  void Invoke(Args... args) const {
    auto snapshot = entries_;  // shared entries: removal marks them dead for this dispatch too
    for (auto& entry : snapshot) {
      if (entry->live) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId lastId_ = 0;
};

}  // namespace Platform
