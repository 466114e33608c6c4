#pragma once
// Runs a callback after a delay on a worker scene object of its own ("DoWithDelayGO"),
// so the wait outlives the screen that asked for it. Main thread only; the callback never
// runs inside the call, even with a delay of 0.
#include "core/DoWithDelayWorker.h"
#include "core/interfaces/Action.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

class DoWithDelayUtil {
 public:
  static constexpr const char* doWithDelayGo = "DoWithDelayGO";

  static void DoWithDelay(float delay, LoomwingMods::Action callback);
  static void DoNextFrame(LoomwingMods::Action callback);

 private:
  static DoWithDelayWorker& Worker();

  static inline Platform::Ref<Platform::SceneObject> workerGo;
  static inline Platform::Ref<DoWithDelayWorker> worker;
};
