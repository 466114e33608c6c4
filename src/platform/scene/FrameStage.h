#pragma once
// A step that another platform area adds to every frame (input, network, tweens, rendering).
#include <optional>

namespace Platform {

class Scene;

enum class FramePhase { Input, Network, Tweens, Render };

class IFrameStage {
 public:
  virtual ~IFrameStage() = default;
  virtual void RunStage(Scene& scene) = 0;
  // Absolute clock time at which this stage next needs a frame (`now` for "as soon as
  // possible"), or none while it is idle. The frame loop sleeps until the earliest one.
  virtual std::optional<double> NextWakeTime(double now) const {
    (void)now;
    return std::nullopt;
  }
};

}  // namespace Platform
