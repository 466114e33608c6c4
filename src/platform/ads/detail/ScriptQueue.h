#pragma once
// What a test scripted for the next events of one kind, consumed in order. Not locked: the
// network that owns it guards it.
#include <deque>
#include <optional>
#include <utility>

namespace Platform::Ads::Detail {

template <class T>
class ScriptQueue {
 public:
  void Push(const T& entry, int count = 1) {
    for (int i = 0; i < count; ++i) entries_.push_back(entry);
  }
  std::optional<T> Pop() {
    if (entries_.empty()) return std::nullopt;
    T entry = std::move(entries_.front());
    entries_.pop_front();
    return entry;
  }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

 private:
  std::deque<T> entries_;
};

}  // namespace Platform::Ads::Detail
