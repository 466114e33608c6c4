#pragma once
// A listener's hold on an event. The listener is removed when its subscription goes or is Reset;
// Release lets go of it instead, and the listener then stays for the event's life. Movable, not
// copyable; a default-made (or moved-from) subscription holds nothing. Safe to outlive its event.
#include <functional>
#include <utility>

namespace Platform {

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Removes the listener now; nothing when it holds none.
  void Reset() {
    if (auto remove = std::exchange(remove_, nullptr)) remove();
  }
  // The listener stays for as long as the event lives.
  void Release() { remove_ = nullptr; }
  explicit operator bool() const { return static_cast<bool>(remove_); }

 private:
  std::function<void()> remove_;
};

}  // namespace Platform
