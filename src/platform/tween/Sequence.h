#pragma once
// A timeline of tweens and callbacks, played with the scene's clock.
//   Append(t)          t starts when everything added so far has ended
//   Join(t)            t starts together with the last appended tween (and lengthens the
//                      sequence if it runs longer)
//   AppendCallback(f)  f runs when everything added so far has ended
//   AppendInterval(s)  a pause of s seconds
//   Play()             starts it on the current scene's tween runner, at the scene's time
// Example: A Append 0.5 s, B Join 0.3 s, C Append 0.2 s: A and B start at 0, C at 0.5, the
// sequence ends at 0.7 s.
// Each tween reads its start value when its own time comes. A sequence is a shared handle:
// copies refer to the same timeline. A completed sequence is dropped by the runner; one
// whose target has been destroyed stops where it is (no further tweens or callbacks). An
// exception from a callback is logged as an error naming the sequence's owner (SetOwner) and
// the sequence goes on.
// Main thread only; adding to a sequence after Play is not allowed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Tween.h"

namespace Platform {
class Scene;
}

namespace Platform::Tween {

class Sequence {
 public:
  Sequence();

  Sequence& Append(TweenPtr tween);
  Sequence& Join(TweenPtr tween);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& AppendInterval(float seconds);
  // Who plays it, for the error line of a failing callback (e.g. "Menu (MenuView) hide").
  Sequence& SetOwner(std::string owner);

  Sequence& Play();
  Sequence& Play(Scene& scene);
  bool IsPlaying() const;
  bool IsComplete() const;
  // Total length in seconds.
  float Duration() const;

  // The runner's step: brings every tween to `now`; false once the sequence is over.
  bool Advance(double now);

 private:
  struct Entry {
    float start = 0;
    TweenPtr tween;
    std::function<void()> callback;
    bool begun = false;
    bool done = false;
  };
  enum class Phase { Building, Playing, Complete, Killed };
  struct State {
    std::vector<Entry> entries;
    float duration = 0;
    float lastAppendStart = 0;
    double startTime = 0;
    Phase phase = Phase::Building;
    std::string owner = "an unnamed sequence";
  };

  bool CanAdd() const;
  bool Step(Entry& entry, double elapsed);

  std::shared_ptr<State> state_;
};

}  // namespace Platform::Tween
