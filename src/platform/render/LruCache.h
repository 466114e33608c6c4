#pragma once
// A cache of drawn things (textures of text, shapes, images) bounded by the bytes they hold:
// past its budget the least recently used entries are evicted, and entries unused for a number
// of draws go at the next trim however small the cache is (the screens that used them are gone).
// An entry used in the current draw is never evicted, so one draw that needs more than the
// budget is drawn whole and the cache shrinks back after it. Frames are the renderer's draw
// count: the cache ages only while something is drawn. `evict` releases an entry's resources.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace Platform::Render {

template <class Value>
class LruCache {
  struct Entry;

 public:
  using Evict = std::function<void(Value&)>;
  // Names an entry without its key; valid until the next eviction (Evicted() changes).
  using Handle = typename std::list<Entry>::iterator;

  LruCache(std::size_t budgetBytes, std::uint64_t keepFrames, Evict evict)
      : budget_(budgetBytes), keepFrames_(keepFrames), evict_(std::move(evict)) {}
  ~LruCache() {
    for (auto& entry : order_) evict_(entry.value);
  }
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  void MarkFrame(std::uint64_t frame) { frame_ = frame; }
  // The entry under `key`, now the most recently used; null when there is none.
  Value* Find(const std::string& key) {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &Use(found->second);
  }
  // Whether an entry is held under `key`; it is not counted as used.
  bool Contains(const std::string& key) const { return index_.count(key) != 0; }
  // Finds the entry under `key`, or adds the one `make` returns with its size in bytes; then
  // evicts what the budget no longer holds. The handle names the entry found or added.
  template <class Make>
  Handle FindOrInsert(const std::string& key, Make&& make) {
    if (auto found = index_.find(key); found != index_.end()) {
      Use(found->second);
      return found->second;
    }
    auto [value, bytes] = make();
    order_.push_front(Entry{key, std::move(value), bytes, frame_});
    Handle inserted = order_.begin();
    index_.emplace(key, inserted);
    bytes_ += bytes;
    EvictOverBudget();
    return inserted;
  }
  // The entry a handle names, now the most recently used.
  Value& Use(Handle handle) {
    handle->lastUsed = frame_;
    order_.splice(order_.begin(), order_, handle);
    return handle->value;
  }
  // Drops entries unused for more than keepFrames draws; `keep` spares some (e.g. failed loads).
  void Trim(const std::function<bool(const Value&)>& keep = nullptr) {
    for (auto it = order_.begin(); it != order_.end();) {
      const bool old = frame_ - it->lastUsed > keepFrames_;
      it = old && !(keep && keep(it->value)) ? Erase(it) : std::next(it);
    }
  }

  std::size_t Size() const { return order_.size(); }
  std::size_t Bytes() const { return bytes_; }
  // How many entries eviction has dropped since the cache was made (over budget or unused).
  std::uint64_t Evicted() const { return evicted_; }

 private:
  struct Entry {
    std::string key;
    Value value;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };
  using Iterator = Handle;
  void EvictOverBudget() {
    while (bytes_ > budget_ && !order_.empty() && order_.back().lastUsed != frame_) Erase(std::prev(order_.end()));
  }
  Iterator Erase(Iterator it) {
    evict_(it->value);
    bytes_ -= it->bytes;
    index_.erase(it->key);
    ++evicted_;
    return order_.erase(it);
  }

  std::size_t budget_;
  std::uint64_t keepFrames_;
  Evict evict_;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string, Iterator> index_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t evicted_ = 0;
};

}  // namespace Platform::Render
