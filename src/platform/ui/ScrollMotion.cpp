#include "platform/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

float ScrollMotion::Bounds::Clamp(float depth) const { return std::clamp(depth, low, high); }

bool ScrollMotion::Release(float depth, float velocity, const Bounds& bounds, double now) {
  velocity = std::clamp(velocity, -kMaxSpeed, kMaxSpeed);
  if (!bounds.Contains(depth)) {
    // Moving further out is what the spring undoes; moving back in, it keeps the speed.
    StartSpring(depth, velocity, bounds, now);
    return true;
  }
  if (std::abs(velocity) < kMinFlingSpeed) {
    Stop();
    return false;
  }
  kind_ = Kind::Fling;
  startTime_ = now;
  fling_ = {depth, velocity, kFlingTimeConstant * std::log(std::abs(velocity) / kStopSpeed)};
  return true;
}

void ScrollMotion::StartSpring(float depth, float velocity, const Bounds& bounds, double now) {
  float end = bounds.Clamp(depth);
  kind_ = Kind::Spring;
  startTime_ = now;
  spring_ = {end, depth - end, std::clamp(velocity, -kMaxSpringEntrySpeed, kMaxSpringEntrySpeed)};
}

void ScrollMotion::Glide(float depth, float target, double now) {
  kind_ = Kind::Glide;
  startTime_ = now;
  glide_ = {depth, target};
}

float ScrollMotion::Advance(double now, const Bounds& bounds) {
  double t = std::max(0.0, now - startTime_);
  switch (kind_) {
    case Kind::Fling: return AdvanceFling(t, bounds, now);
    case Kind::Spring: return AdvanceSpring(t);
    case Kind::Glide: return AdvanceGlide(t);
    case Kind::None: break;
  }
  return 0.0f;
}

float ScrollMotion::AdvanceFling(double t, const Bounds& bounds, double now) {
  bool stops = t >= fling_.stopAfter;
  double run = std::min(t, fling_.stopAfter);
  double decay = std::exp(-run / kFlingTimeConstant);
  auto depth = static_cast<float>(fling_.start + fling_.velocity * kFlingTimeConstant * (1.0 - decay));
  if (!bounds.Contains(depth)) {
    StartSpring(depth, static_cast<float>(fling_.velocity * decay), bounds, now);
    return depth;
  }
  if (stops) Stop();
  return depth;
}

float ScrollMotion::AdvanceSpring(double t) {
  double rate = kSpringRate;
  double decay = std::exp(-rate * t);
  double offset = (spring_.offset + (spring_.velocity + rate * spring_.offset) * t) * decay;
  double velocity = (spring_.velocity - rate * (spring_.velocity + rate * spring_.offset) * t) * decay;
  if (std::abs(offset) < kLandingDistance && std::abs(velocity) < kStopSpeed) {
    Stop();
    return spring_.end;
  }
  return spring_.end + static_cast<float>(offset);
}

float ScrollMotion::AdvanceGlide(double t) {
  double remaining = (glide_.start - glide_.target) * std::exp(-t / kGlideTimeConstant);
  if (std::abs(remaining) < kLandingDistance) {
    Stop();
    return glide_.target;
  }
  return glide_.target + static_cast<float>(remaining);
}

}  // namespace Platform::UI
