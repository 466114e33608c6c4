#pragma once
// Advances running HTTP transfers once per frame (before frame tasks resume, so a task
// waiting on a request sees it finish in the same frame), and keeps the frame loop from
// sleeping past a running transfer.
#include "platform/scene/FrameStage.h"

namespace Platform {

class NetworkStage final : public IFrameStage {
 public:
  void RunStage(Scene& scene) override;
  std::optional<double> NextWakeTime(double now) const override;
};

}  // namespace Platform
