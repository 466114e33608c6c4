#include "platform/ui/VelocityTracker.h"

namespace Platform::UI {
namespace {

// Samples closer in time than this give no speed (a whole drag within one frame).
constexpr double kShortestSpan = 1e-4;

}  // namespace

void VelocityTracker::Add(double time, float position) {
  samples_.push_back({time, position});
  while (samples_.size() > 2 && samples_[1].time < time - kWindow) samples_.pop_front();
}

float VelocityTracker::Velocity(double now) const {
  const Sample* first = nullptr;
  for (const Sample& sample : samples_) {
    if (sample.time >= now - kWindow - kShortestSpan) {
      first = &sample;
      break;
    }
  }
  if (!first) return 0.0f;
  const Sample& last = samples_.back();
  double span = last.time - first->time;
  if (span < kShortestSpan) return 0.0f;
  return static_cast<float>((last.position - first->position) / span);
}

}  // namespace Platform::UI
