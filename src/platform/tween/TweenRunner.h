#pragma once
// Plays the tween sequences of one scene: a frame stage in the tweens step that advances
// every playing sequence to the frame's time (Scene::Time), so tests run them in virtual time.
// While any sequence plays it asks for the next frame at once, so the loop keeps drawing;
// idle, it asks for none.
#include <optional>
#include <vector>

#include "platform/scene/FrameStage.h"
#include "platform/scene/SceneService.h"
#include "platform/tween/Sequence.h"

namespace Platform {
class Scene;
}

namespace Platform::Tween {

class TweenRunner : public SceneService, public IFrameStage {
 public:
  explicit TweenRunner(Scene& scene);
  ~TweenRunner() override;

  static TweenRunner& Of(Scene& scene);

  void Add(const Sequence& sequence);
  std::size_t PlayingCount() const { return playing_.size(); }

  void RunStage(Scene& scene) override;
  std::optional<double> NextWakeTime(double now) const override;

 private:
  Scene& scene_;
  std::vector<Sequence> playing_;
};

}  // namespace Platform::Tween
