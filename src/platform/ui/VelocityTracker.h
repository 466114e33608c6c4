#pragma once
// The speed of a drag at its end, from its last moments only (kWindow seconds), so a finger
// that slowed down or stopped before lifting gives a slow or no fling.
#include <deque>

namespace Platform::UI {

class VelocityTracker {
 public:
  static constexpr double kWindow = 0.1;  // seconds

  void Reset() { samples_.clear(); }
  void Add(double time, float position);
  // Units per second over the samples of the last kWindow before `now`; 0 without two
  // samples that far apart in time.
  float Velocity(double now) const;

 private:
  struct Sample {
    double time;
    float position;
  };
  std::deque<Sample> samples_;
};

}  // namespace Platform::UI
