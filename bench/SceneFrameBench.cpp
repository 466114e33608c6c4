// Cost of one frame of a scene with 10,000 components, with and without a sleeping frame
// task on each. A sleeping task should cost (close to) nothing per frame: the scheduler keeps
// timers in a queue ordered by wake time instead of scanning every task each frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/log/Log.h"
#include "platform/scene/FrameRunner.h"
#include "platform/scene/Scene.h"

namespace {

class Sleeper : public Platform::Component {
 public:
  Platform::FrameTask SleepLong() {
    while (true) co_await Platform::WaitSeconds{1.0e6f};
  }
};

void BM_FrameWithSleepingTasks(benchmark::State& state) {
  const bool withTasks = state.range(0) != 0;
  const int count = static_cast<int>(state.range(1));
  Platform::VirtualClock clock;
  Platform::Scene scene(clock);
  std::vector<Sleeper*> sleepers;
  for (int i = 0; i < count; ++i) sleepers.push_back(&scene.CreateObject("sleeper").AddComponent<Sleeper>());
  Platform::FrameRunner runner(scene, clock);
  runner.Step();
  if (withTasks) {
    for (auto* sleeper : sleepers) sleeper->StartTask(sleeper->SleepLong());
  }
  runner.Step();
  for (auto _ : state) runner.Step();
  state.counters["tasks"] = static_cast<double>(scene.Tasks().TaskCount());
}

}  // namespace

BENCHMARK(BM_FrameWithSleepingTasks)
    ->ArgNames({"sleeping_tasks", "components"})
    ->Args({0, 10000})
    ->Args({1, 10000})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  Platform::Log::SetConsoleEnabled(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
