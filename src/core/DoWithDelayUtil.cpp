#include "core/DoWithDelayUtil.h"

#include "core/DelayedCall.h"
#include "platform/scene/Check.h"
#include "platform/scene/Scene.h"

DoWithDelayWorker& DoWithDelayUtil::Worker() {
  if (!workerGo || !worker) {
    Platform::Scene* scene = Platform::Scene::Current();
    LW_CHECK(scene != nullptr, "DoWithDelayUtil needs a running scene");
    auto& object = scene->CreateObject(doWithDelayGo);
    workerGo = &object;
    worker = &object.AddComponent<DoWithDelayWorker>();
  }
  return *worker.Get();
}

void DoWithDelayUtil::DoWithDelay(float delay, LoomwingMods::Action callback) {
  Worker().StartTask(LoomwingMods::Core::DelayedCall(delay, std::move(callback)));
}

void DoWithDelayUtil::DoNextFrame(LoomwingMods::Action callback) {
  Worker().StartTask(LoomwingMods::Core::EndOfFrameCall(std::move(callback)));
}
