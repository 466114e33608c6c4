#pragma once
// The render step of every frame: runs the backend's draw (which draws only when the UI
// changed). While the UI is marked changed it asks for a frame at once, so a change made
// outside a frame (a resize, a test) is drawn promptly.
#include <functional>
#include <optional>

#include "platform/scene/FrameStage.h"

namespace Platform::Host {

class RenderStage : public IFrameStage {
 public:
  explicit RenderStage(std::function<void(Scene&)> draw) : draw_(std::move(draw)) {}
  void RunStage(Scene& scene) override { draw_(scene); }
  std::optional<double> NextWakeTime(double now) const override;

 private:
  std::function<void(Scene&)> draw_;
};

}  // namespace Platform::Host
