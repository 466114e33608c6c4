#pragma once
// Runs a scene in virtual time: each frame advances the virtual clock by a fixed step.
// Tests and the headless tour use it, so nothing ever sleeps.
#include <functional>

#include "platform/scene/Clock.h"
#include "platform/scene/FrameTimeRecord.h"
#include "platform/scene/Scene.h"

namespace Platform {

class FrameRunner {
 public:
  static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

  FrameRunner(Scene& scene, VirtualClock& clock, double frameSeconds = kDefaultFrameSeconds)
      : scene_(&scene), clock_(&clock), frameSeconds_(frameSeconds) {}

  // Advances one step and runs one frame.
  void Step();
  void RunFrames(int count);
  // Runs frames until `seconds` of virtual time have passed (the last step may pass it).
  void RunFor(double seconds);
  // Runs frames until `done` holds; false when `timeoutSeconds` of virtual time ran out.
  bool RunUntil(const std::function<bool()>& done, double timeoutSeconds);
  double FrameSeconds() const { return frameSeconds_; }
  // Records the real time each frame takes from now on (null: stops); virtual intervals are
  // not recorded, they are all one step.
  void RecordFrameTimes(FrameTimeRecord* record) { record_ = record; }

 private:
  FrameTimeRecord* record_ = nullptr;
  Scene* scene_;
  VirtualClock* clock_;
  double frameSeconds_;
};

}  // namespace Platform
