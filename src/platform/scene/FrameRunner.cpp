#include "platform/scene/FrameRunner.h"

#include <cmath>

namespace Platform {

void FrameRunner::Step() {
  clock_->Advance(frameSeconds_);
  if (record_ == nullptr) {
    scene_->RunFrame();
    return;
  }
  const RealClock real;
  scene_->RunFrame();
  record_->Add(clock_->Now(), clock_->Now() + real.Now(), false);
}

void FrameRunner::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Step();
}

void FrameRunner::RunFor(double seconds) {
  // Whole frames, with a little slack so 0.5 s at 60 fps is 30 frames, not 31.
  auto frames = static_cast<long>(std::ceil(seconds / frameSeconds_ - 1e-6));
  for (long i = 0; i < frames; ++i) Step();
}

bool FrameRunner::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
  double deadline = clock_->Now() + timeoutSeconds;
  while (!done()) {
    if (clock_->Now() >= deadline) return false;
    Step();
  }
  return true;
}

}  // namespace Platform
