// Member lookup and whole-member reads from a data-file container of 2000 members.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/paths.h"
#include "platform/ffs.h"
#include "tools/ffs_writer.h"

namespace {

struct Container {
  std::filesystem::path folder;
  FFS* ffs = nullptr;
  std::vector<std::string> names;

  Container() {
    // The game folder must be set before the open below, which reaches the file written here
    // through a c: path.
    folder = std::filesystem::temp_directory_path() / "kvbench-ffs";
    std::filesystem::create_directories(folder);
    host::SetGameFolder(folder.string());
    std::vector<tools::Member> members;
    for (int i = 0; i < 2000; ++i) {
      char name[13];
      std::snprintf(name, sizeof name, "M%05d.BIN", i);
      names.push_back(name);
      // The cast keeps the low byte, so member 300 is filled with 44.
      members.push_back({name, tools::Bytes(4096, static_cast<uint8_t>(i))});
    }
    tools::WriteFileAtomically((folder / "DATA.FIL").string(), tools::BuildContainer(members));
    ffs = FfsOpen("c:\\DATA.FIL", 2, kFfsStreamAccess);
  }
  ~Container() {
    // Closing comes first because some platforms refuse to delete an open file.
    FfsClose(ffs);
    std::filesystem::remove_all(folder);
  }
};

Container& Shared() {
  // Built on the first call and kept until exit, so both benchmarks share one container and its
  // set-up stays outside their timed loops.
  static Container c;
  return c;
}

void BM_MemberLookup(benchmark::State& state) {
  Container& c = Shared();
  size_t i = 0;
  for (auto _ : state) {
    FfsMember* m = FfsOpenMember(c.ffs, c.names[i++ % c.names.size()].c_str());
    benchmark::DoNotOptimize(m);
    FfsCloseMember(m);
  }
}
BENCHMARK(BM_MemberLookup);

void BM_MemberRead(benchmark::State& state) {
  Container& c = Shared();
  std::vector<uint8_t> buf(4096);
  size_t i = 0;
  for (auto _ : state) {
    // 7919 shares no factor with 2000, so each run of 2000 reads visits every member once, in
    // scattered order: 0, 1919, 1838 and so on.
    FfsMember* m = FfsOpenMember(c.ffs, c.names[(i++ * 7919) % c.names.size()].c_str());
    benchmark::DoNotOptimize(FfsRead(buf.data(), 1, buf.size(), m));
    FfsCloseMember(m);
  }
  // 4096 must match the member size and the buffer.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_MemberRead);

}  // namespace
