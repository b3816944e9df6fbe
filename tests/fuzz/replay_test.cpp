// Every harness replays its generated seeds and every input kept under regressions/<harness>/.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/seed_inputs.h"
#include "tools/bytes.h"

namespace {
namespace fs = std::filesystem;

const fs::path kRegressions = fs::path(KV_SOURCE_DIR) / "tests/fuzz/regressions";

// Gives null for an unknown name, which both tests turn into a failure before anything is called.
fuzz::Harness Find(const std::string& name) {
  for (const fuzz::NamedHarness& h : fuzz::Harnesses())
    if (h.name == name) return h.run;
  return nullptr;
}

// Prepares each input just as the engine's entry point does, so that nothing pending from the
// previous one changes the result.
void Replay(fuzz::Harness run, const tools::Bytes& bytes) {
  fuzz::BeginInput();
  run(bytes.data(), bytes.size());
}

// The folder's name selects the harness, so a folder left behind by a renamed harness fails here
// instead of being passed over.
TEST(FuzzReplay, EveryKeptInputRunsThroughItsHarness) {
  if (!fs::exists(kRegressions)) GTEST_SKIP() << "no kept inputs";
  for (const auto& folder : fs::directory_iterator(kRegressions)) {
    fuzz::Harness run = Find(folder.path().filename().string());
    ASSERT_NE(run, nullptr) << "kept inputs of no harness: " << folder.path();
    for (const auto& file : fs::directory_iterator(folder.path())) {
      // Names the input in gtest's failure messages, since one test covers all the files.
      SCOPED_TRACE(file.path().string());
      tools::Bytes bytes;
      ASSERT_TRUE(tools::ReadWholeFile(file.path().string(), bytes));
      Replay(run, bytes);
    }
  }
}

TEST(FuzzReplay, GeneratedSeedsRunThroughTheirHarnesses) {
  for (const fuzz::SeedInput& seed : fuzz::GeneratedSeeds()) {
    SCOPED_TRACE(seed.harness + "/" + seed.name);
    fuzz::Harness run = Find(seed.harness);
    ASSERT_NE(run, nullptr);
    Replay(run, seed.bytes);
  }
}

}  // namespace
