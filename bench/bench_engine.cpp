// Game steps per second of the lock-step engine on an idle world, on the manual clock: each
// iteration is one frame of the timer ticks of one step and the frame's game step.
#include <benchmark/benchmark.h>

#include "app/headless_runner.h"
#include "game/step_clock.h"

namespace {

void BM_IdleWorldSteps(benchmark::State& state) {
  HeadlessSetup setup;
  setup.gameSpeed = static_cast<int32_t>(state.range(0));
  setup.hashDays = false;
  HeadlessRunner runner(setup);
  for (auto _ : state) {
    runner.RunSteps(1);
    benchmark::DoNotOptimize(SyncCount.load());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleWorldSteps)->Arg(1)->Arg(8)->Arg(64);

// The same with the shared state hashed at the end of every game day, as the replay checks do.
void BM_IdleWorldStepsHashed(benchmark::State& state) {
  HeadlessRunner runner;
  for (auto _ : state) runner.RunSteps(1);
  state.SetItemsProcessed(state.iterations());
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleWorldStepsHashed);

}  // namespace
