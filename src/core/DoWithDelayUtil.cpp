#include "core/DoWithDelayUtil.h"

#include "core/DelayedCall.h"
#include "core/LazySceneComponent.h"

DoWithDelayWorker& DoWithDelayUtil::Worker() {
  LoomwingMods::Core::EnsureLazyComponent(worker, doWithDelayGo);
  workerGo = &worker->Object();
  return *worker.Get();
}

void DoWithDelayUtil::DoWithDelay(float delay, LoomwingMods::Action callback) {
  Worker().StartTask(LoomwingMods::Core::DelayedCall(delay, std::move(callback)));
}

void DoWithDelayUtil::DoNextFrame(LoomwingMods::Action callback) {
  Worker().StartTask(LoomwingMods::Core::EndOfFrameCall(std::move(callback)));
}
