// The benchmark programs' entry: the hooks of the lower folders are installed as GameMain
// installs them. Before the benchmarks run it times the reference, one memcpy of a whole 800 x 600
// frame of 16-bit pixels, and every result then carries `x_copy`, its CPU time per iteration as a
// multiple of that copy measured in the same run. BM_FrameCopy shows the reference among the
// results.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "app/hooks.h"

namespace {

constexpr size_t kFrameBytes = 800 * 600 * 2;

struct Frames {
  std::vector<unsigned char> from = std::vector<unsigned char>(kFrameBytes, 0x5A);
  std::vector<unsigned char> to = std::vector<unsigned char>(kFrameBytes, 0);
};

Frames& SharedFrames() {
  static Frames frames;
  return frames;
}

double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The fastest of several batches, in seconds a copy.
double TimeFrameCopy() {
  Frames& f = SharedFrames();
  double best = 1.0;
  for (int batch = 0; batch < 15; ++batch) {
    const double start = ThreadSeconds();
    for (int i = 0; i < 100; ++i) {
      std::memcpy(f.to.data(), f.from.data(), kFrameBytes);
      benchmark::ClobberMemory();
    }
    best = std::min(best, (ThreadSeconds() - start) / 100);
  }
  return best;
}

void BM_FrameCopy(benchmark::State& state) {
  Frames& f = SharedFrames();
  for (auto _ : state) {
    std::memcpy(f.to.data(), f.from.data(), kFrameBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_FrameCopy);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(double copySeconds) : copySeconds_(copySeconds) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> out = runs;
    for (Run& run : out) {
      if (run.iterations <= 0 || run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_unit != benchmark::kTime) continue;
      // The CPU time of one iteration as the table shows it, in seconds.
      const double perIteration =
          run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      run.counters["x_copy"] = benchmark::Counter(perIteration / copySeconds_);
    }
    ConsoleReporter::ReportRuns(out);
  }

 private:
  double copySeconds_;
};

}  // namespace

int main(int argc, char** argv) {
  InstallHooks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const double copy = TimeFrameCopy();
  std::printf("frame copy (960,000 bytes): %.2f us\n", copy * 1e6);
  RatioReporter reporter(copy);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
