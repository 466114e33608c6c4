#include "platform/tween/Sequence.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/scene/Check.h"
#include "platform/scene/Guard.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenRunner.h"

namespace Platform::Tween {

Sequence::Sequence() : state_(std::make_shared<State>()) {}

bool Sequence::CanAdd() const {
  MainThread::Check("Sequence building");
  LW_CHECK(state_->phase == Phase::Building, "a tween sequence cannot be changed after Play; build a new one");
  return state_->phase == Phase::Building;
}

Sequence& Sequence::Append(TweenPtr tween) {
  if (!CanAdd() || !tween) return *this;
  float start = state_->duration;
  state_->lastAppendStart = start;
  state_->duration = std::max(state_->duration, start + tween->Duration());
  state_->entries.push_back(Entry{start, std::move(tween), {}, false, false});
  return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
  if (!CanAdd() || !tween) return *this;
  float start = state_->lastAppendStart;
  state_->duration = std::max(state_->duration, start + tween->Duration());
  state_->entries.push_back(Entry{start, std::move(tween), {}, false, false});
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (!CanAdd() || !callback) return *this;
  state_->entries.push_back(Entry{state_->duration, nullptr, std::move(callback), false, false});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!CanAdd()) return *this;
  state_->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::SetOwner(std::string owner) {
  state_->owner = std::move(owner);
  return *this;
}

Sequence& Sequence::Play() {
  Scene* scene = Scene::Current();
  LW_CHECK(scene != nullptr, "Sequence::Play needs a scene");
  return scene ? Play(*scene) : *this;
}

Sequence& Sequence::Play(Scene& scene) {
  MainThread::Check("Sequence::Play");
  if (state_->phase != Phase::Building) return *this;
  // Entries in time order; equal times keep the order they were added in.
  std::stable_sort(state_->entries.begin(), state_->entries.end(),
                   [](const Entry& a, const Entry& b) { return a.start < b.start; });
  state_->phase = Phase::Playing;
  state_->startTime = scene.Time();
  TweenRunner::Of(scene).Add(*this);
  return *this;
}

bool Sequence::IsPlaying() const { return state_->phase == Phase::Playing; }
bool Sequence::IsComplete() const { return state_->phase == Phase::Complete; }
float Sequence::Duration() const { return state_->duration; }

bool Sequence::Advance(double now) {
  if (state_->phase != Phase::Playing) return false;
  // Held so a callback that drops the last handle cannot free the timeline under us.
  std::shared_ptr<State> keep = state_;
  double elapsed = now - state_->startTime;
  for (auto& entry : state_->entries) {
    if (elapsed < entry.start) break;
    if (entry.done) continue;
    if (!Step(entry, elapsed)) {
      state_->phase = Phase::Killed;
      return false;
    }
    if (state_->phase != Phase::Playing) return false;  // killed by a callback
  }
  if (elapsed >= state_->duration &&
      std::all_of(state_->entries.begin(), state_->entries.end(), [](const Entry& e) { return e.done; })) {
    state_->phase = Phase::Complete;
    return false;
  }
  return true;
}

bool Sequence::Step(Entry& entry, double elapsed) {
  if (entry.callback) {
    entry.done = true;
    RunGuarded("Tween callback of " + state_->owner, entry.callback);
    return true;
  }
  Tween& tween = *entry.tween;
  if (!entry.begun) {
    entry.begun = true;
    if (!tween.Begin()) return false;
  }
  float duration = tween.Duration();
  float t = duration > 0.0f ? static_cast<float>(std::min(1.0, (elapsed - entry.start) / duration)) : 1.0f;
  if (!tween.Apply(t >= 1.0f ? 1.0f : Evaluate(tween.GetEase(), t))) return false;
  if (t >= 1.0f) entry.done = true;
  return true;
}

}  // namespace Platform::Tween
