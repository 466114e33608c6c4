#pragma once
// One animated value over a duration. A tween reads its start value when its time in the
// sequence comes (not when it is made), so a tween placed after another starts from where
// the first one left its target. Begin and Apply answer false once the target has been
// destroyed; the sequence then stops.
#include <memory>

#include "platform/tween/Ease.h"

namespace Platform::Tween {

class Tween {
 public:
  explicit Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  float Duration() const { return duration_; }
  Ease GetEase() const { return ease_; }

  // Reads the start value.
  virtual bool Begin() = 0;
  // Sets the target to the value at eased progress 0..1.
  virtual bool Apply(float eased) = 0;

 private:
  float duration_;
  Ease ease_ = kDefaultEase;
};

using TweenPtr = std::unique_ptr<Tween>;

}  // namespace Platform::Tween
