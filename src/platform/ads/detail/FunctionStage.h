#pragma once
// A frame stage made of two functions, so one owner can add several steps to a frame.
#include <functional>
#include <optional>
#include <utility>

#include "platform/scene/FrameStage.h"

namespace Platform::Ads::Detail {

class FunctionStage final : public IFrameStage {
 public:
  using Run = std::function<void(Scene&)>;
  using Wake = std::function<std::optional<double>(double now)>;

  explicit FunctionStage(Run run, Wake wake = {}) : run_(std::move(run)), wake_(std::move(wake)) {}

  void RunStage(Scene& scene) override { run_(scene); }
  std::optional<double> NextWakeTime(double now) const override { return wake_ ? wake_(now) : std::nullopt; }

 private:
  Run run_;
  Wake wake_;
};

}  // namespace Platform::Ads::Detail
