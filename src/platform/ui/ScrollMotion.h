#pragma once
// How a scroll view's content moves on its own, as a function of time (so every frame rate
// traces the same path and tests run it in virtual time). Positions are depths in layout
// units (the content's bottom below the viewport's bottom); the ends are the bounds.
//   Fling        after a drag: the speed decays exponentially, v(t) = v0 e^(-t/T), so the
//                distance is T (|v0| - kStopSpeed) and the stop time T ln(|v0| / kStopSpeed).
//   Spring back  past an end: a critically damped spring pulls the content back and lands it
//                on the end exactly. A fling that runs past an end turns into one.
//   Glide        wheel, keys, focus: eases towards a target and lands on it exactly.
#include <optional>

namespace Platform::UI {

class ScrollMotion {
 public:
  struct Bounds {
    float low = 0.0f;
    float high = 0.0f;
    float Clamp(float depth) const;
    bool Contains(float depth) const { return depth >= low && depth <= high; }
  };

  static constexpr double kFlingTimeConstant = 0.325;  // seconds
  static constexpr float kStopSpeed = 20.0f;           // units per second: slower is at rest
  static constexpr float kMinFlingSpeed = 60.0f;       // a slower release just stops
  static constexpr float kMaxSpeed = 12000.0f;
  static constexpr double kSpringRate = 16.0;          // per second
  static constexpr float kMaxSpringEntrySpeed = 4000.0f;  // caps how far a fling runs past an end
  static constexpr double kGlideTimeConstant = 0.06;   // seconds
  static constexpr float kLandingDistance = 0.5f;      // closer than this is there

  bool IsMoving() const { return kind_ != Kind::None; }
  bool IsGliding() const { return kind_ == Kind::Glide; }
  float GlideTarget() const { return glide_.target; }
  void Stop() { kind_ = Kind::None; }

  // Starts a fling, or a spring back when `depth` is past an end; false when `velocity`
  // (units per second) is too slow for either, which leaves the content where it is.
  bool Release(float depth, float velocity, const Bounds& bounds, double now);
  void Glide(float depth, float target, double now);
  // The depth at `now`; once at rest the motion has stopped.
  float Advance(double now, const Bounds& bounds);

 private:
  enum class Kind { None, Fling, Spring, Glide };
  struct Fling {
    float start;
    float velocity;
    double stopAfter;
  };
  struct Spring {
    float end;
    float offset;  // start's distance from `end`
    float velocity;
  };
  struct GlideState {
    float start;
    float target;
  };

  void StartSpring(float depth, float velocity, const Bounds& bounds, double now);
  float AdvanceFling(double t, const Bounds& bounds, double now);
  float AdvanceSpring(double t);
  float AdvanceGlide(double t);

  Kind kind_ = Kind::None;
  double startTime_ = 0.0;
  Fling fling_{};
  Spring spring_{};
  GlideState glide_{};
};

}  // namespace Platform::UI
