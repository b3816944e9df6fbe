// The benchmark programs' entry: the hooks of the lower folders are installed as GameMain
// installs them.
#include <benchmark/benchmark.h>

#include "app/hooks.h"

int main(int argc, char** argv) {
  InstallHooks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
