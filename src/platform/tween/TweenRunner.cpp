#include "platform/tween/TweenRunner.h"

#include "platform/scene/Scene.h"

namespace Platform::Tween {

TweenRunner::TweenRunner(Scene& scene) : scene_(scene) { scene_.AddStage(FramePhase::Tweens, *this); }

TweenRunner::~TweenRunner() { scene_.RemoveStage(*this); }

TweenRunner& TweenRunner::Of(Scene& scene) { return scene.Service<TweenRunner>(); }

void TweenRunner::Add(const Sequence& sequence) { playing_.push_back(sequence); }

void TweenRunner::RunStage(Scene& scene) {
  double now = scene.Time();
  // Callbacks may start new sequences; those join from the next frame on.
  std::vector<Sequence> batch;
  batch.swap(playing_);
  std::vector<Sequence> still;
  still.reserve(batch.size());
  for (auto& sequence : batch) {
    if (sequence.Advance(now)) still.push_back(sequence);
  }
  still.insert(still.end(), playing_.begin(), playing_.end());
  playing_ = std::move(still);
}

std::optional<double> TweenRunner::NextWakeTime(double now) const {
  if (playing_.empty()) return std::nullopt;
  return now;
}

}  // namespace Platform::Tween
